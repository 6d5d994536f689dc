#include "game/room/XGameManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/assets/VLAssetsMananger.h"
#include "framework/assets/VLPrefabAsset.h"
#include "framework/core/VLArgs.h"
#include "game/config/XFurnitureVo.h"
#include "game/config/XFurnitureVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/room/XGameBehaviour.h"
#include "game/userdata/XRoomDataMgr.h"
#include "game/userdata/XRoomPo.h"
#include "game/userdata/XRoomUD.h"

XGameManager::~XGameManager() { StopListening(); }

void XGameManager::StopListening() {
    if (m_Listening && XEventManager::IsInitialised())
        XEventManager::RemoveEvent(XEventManager::XEventHandler(this, &XGameManager::OnFurnitureChange),
                                   XEvent::UD_FurnitureChange);
    m_Listening = false;
}

void XGameManager::Start(XGameBehaviour* game) {
    m_Game = game;
    // The pieces of an earlier room scene died with it.
    m_Furnitures.clear();
    if (!m_Listening && XEventManager::IsInitialised()) {
        // Registered after the command, so the saved record already names the new piece.
        XEventManager::AddEvent(XEventManager::XEventHandler(this, &XGameManager::OnFurnitureChange),
                                XEvent::UD_FurnitureChange);
        m_Listening = true;
    }
    XRoomUD* room = XRoomDataMgr::RoomUD();
    if (!room) {
        eng::Log::Error("[ERROR] room: no room record; the room stays empty");
        return;
    }
    for (const auto& [slot, po] : room->Furnitures()) {
        if (!po) continue;
        const XFurnitureVo* vo = XFurnitureVoCfgMgr::SP()->GetConfig(po->FurnitureID());
        if (!vo) {
            eng::Log::Error("[ERROR] room record: slot {} names furniture {} which the table lacks", slot,
                            po->FurnitureID());
            continue;
        }
        CreateFurniture(*vo);
    }
    eng::Log::Info("room: {} furniture pieces placed from the saved room", m_Furnitures.size());
}

eng::GameObject* XGameManager::CreateFurniture(const XFurnitureVo& vo) {
    if (!m_Game) throw std::logic_error("XGameManager::CreateFurniture before the room started");
    eng::Transform* anchor = m_Game->GetFurnitureTransform(vo.Type());
    if (!anchor)
        throw std::runtime_error("furniture " + std::to_string(vo.ID()) + ": type " + std::to_string(vo.Type()) +
                                 " has no anchor in the room");
    auto* assets = VLAssetsMananger::SP();
    assets->LoadAsset(vo.AssetID());
    auto prefab = assets->GetAsset<VLPrefabAsset>(vo.AssetID());
    if (!prefab)
        throw std::runtime_error("furniture " + std::to_string(vo.ID()) + ": asset " + std::to_string(vo.AssetID()) +
                                 " is not a template");
    eng::GameObject* piece = prefab->Instantiate();
    piece->GetTransform()->SetPosition(anchor->GetPosition());
    piece->GetTransform()->SetRotation(anchor->GetRotation());
    // An empty spot is seen only in renovation mode.
    if (vo.FactroyID() == 0) piece->SetActive(false);
    auto it = m_Furnitures.find(vo.Type());
    eng::GameObject* old = it == m_Furnitures.end() ? nullptr : it->second;
    m_Furnitures[vo.Type()] = piece;
    if (old) eng::Destroy(old);
    return piece;
}

eng::GameObject* XGameManager::GetFurniture(int type) const {
    auto it = m_Furnitures.find(type);
    return it == m_Furnitures.end() ? nullptr : it->second;
}

void XGameManager::OnFurnitureChange(const VLArgs& args) {
    const XFurnitureVo* vo = XFurnitureVoCfgMgr::SP()->GetConfig(args.GetInt(0));
    if (vo && m_Game) CreateFurniture(*vo);
}
