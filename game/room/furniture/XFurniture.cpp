/*
 * Ties a furniture row to a loaded asset, a scene object and an optional state machine. The
 * constructor loads and instantiates, Init starts the machine, and Destroy undoes it all once. The
 * upgrade check walks the row's chain of successors and reports the result to the scene component.
 */
#include "game/room/furniture/XFurniture.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/assets/VLAssetsMananger.h"
#include "framework/assets/VLPrefabAsset.h"
#include "game/config/XFurnitureVo.h"
#include "game/config/XFurnitureVoCfgMgr.h"
#include "game/room/XGameManager.h"
#include "game/room/furniture/XFurnitureBehaviour.h"
#include "game/userdata/rule/XRuleButtons.h"

XFurniture::XFurniture(const XFurnitureVo& vo) : m_Vo(&vo), m_AssetID(vo.AssetID()) {
    auto* assets = VLAssetsMananger::SP();
    assets->LoadAsset(vo.AssetID());
    auto prefab = assets->GetAsset<VLPrefabAsset>(vo.AssetID());
    if (!prefab) {
        // The destructor does not run when the constructor throws, so the load is given back here.
        assets->ReleaseAsset(vo.AssetID());
        throw std::runtime_error("furniture " + std::to_string(vo.ID()) + ": asset " + std::to_string(vo.AssetID()) +
                                 " is not a template");
    }
    eng::GameObject* go = prefab->Instantiate();
    m_GameObject = go;
    m_FurnitureBehaviour = go->GetComponent<XFurnitureBehaviour>();
}

// Ends only the machine; the asset and the scene object are released by Destroy(), which the owner
// has to call first.
XFurniture::~XFurniture() {
    if (m_Fsm) m_Fsm->Destroy();
}

void XFurniture::Init() {
    XGameManager::SP()->RefreshPathGraph();
    if (m_Fsm) m_Fsm->Active();
}

void XFurniture::Destroy() {
    // A repeated call must not release the asset twice.
    if (m_Destroyed) return;
    m_Destroyed = true;
    if (VLAssetsMananger::Exists()) VLAssetsMananger::SP()->ReleaseAsset(m_AssetID);
    if (m_Fsm) m_Fsm->Destroy();
    if (eng::GameObject* go = m_GameObject.Get()) eng::Destroy(go);
}

void XFurniture::SetTransform(eng::Vec3 position, float rotation) {
    // Stored even without a scene object, since Position() is read from here.
    m_Position = position;
    m_Quaternion = rotation;
    if (eng::GameObject* go = m_GameObject.Get()) {
        go->GetTransform()->SetPosition(position);
        go->GetTransform()->SetRotation(rotation);
    }
}

void XFurniture::SetFSM(std::unique_ptr<XFSM> fsm) { m_Fsm = std::move(fsm); }

void XFurniture::CalculateFurnitureUpgrade() {
    XFurnitureBehaviour* behaviour = m_FurnitureBehaviour.Get();
    if (!behaviour) return;
    const XFurnitureVo* vo = m_Vo;
    // The chain ends by content rule; the bound only keeps a looping chain in bad data from
    // hanging the room.
    for (size_t steps = 0; vo && steps < 1000; ++steps) {
        const int next = vo->NextID();
        if (next <= 0) break;
        vo = XFurnitureVoCfgMgr::SP()->GetConfig(next);
        // A row that fails the rule does not end the search: if the next piece cannot be bought
        // but the one after it can, the marker still shows. An id with no row ends the walk.
        if (vo && XRuleFurnitureUpgrade::Execute(*vo)) {
            behaviour->FurnitureUpgradeVisible(true);
            return;
        }
    }
    behaviour->FurnitureUpgradeVisible(false);
}
