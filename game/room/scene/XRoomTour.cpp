#include "game/room/scene/XRoomTour.h"

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/UITree.h"
#include "framework/ui/VLUIMananger.h"
#include "game/config/XFurnitureVo.h"
#include "game/config/XFurnitureVoCfgMgr.h"
#include "game/room/XGameManager.h"
#include "game/room/scene/XRoomScene.h"
#include "game/room/spawn/XSpawnMonster.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/main/XGameUI.h"
#include "game/ui/main/XGameUICtrl.h"
#include "game/ui/renovate/XRoomRenovateUI.h"
#include "game/ui/renovate/XRoomRenovateUICtrl.h"
#include "game/userdata/XRoomDataMgr.h"
#include "game/userdata/XRoomPo.h"
#include "game/userdata/XRoomUD.h"

namespace {
// Where the tour left the room: which half the camera shows and whether renovation is on. The
// stops get there as a player would, through the HUD's buttons.
int s_Scene = 0;
bool s_Renovating = false;

void Tap(eng::Button* b) {
    if (b) eng::UITree::Tap(b->GetGameObject());
}

void GoTo(int scene, bool renovate) {
    auto* hud = VLUIMananger::SP()->GetUICtrl<XGameUICtrl>(XUIDefine::GameUI);
    XGameUI* view = hud ? hud->GetView() : nullptr;
    if (!view) return;
    if (renovate != s_Renovating) {
        if (renovate) {
            Tap(view->RenovationBtn());
        } else {
            auto* r = VLUIMananger::SP()->GetUICtrl<XRoomRenovateUICtrl>(XUIDefine::RoomRenovateUI);
            if (r && r->GetView()) Tap(r->GetView()->BackBtn());
        }
        s_Renovating = renovate;
    }
    if (scene != s_Scene) {
        Tap(scene > s_Scene ? view->NextSceneBtn() : view->PrevSceneBtn());
        s_Scene = scene;
    }
}

constexpr int CLASSROOM_DESK_GROUP = 101; // classroom desks 10101-10106

// The bought variants of a slot (empty spots left out), cheapest first.
std::vector<const XFurnitureVo*> Variants(int type) {
    std::vector<const XFurnitureVo*> out;
    for (const XFurnitureVo* vo : XFurnitureVoCfgMgr::SP()->GetGroup(type))
        if (vo->FactroyID() != 0) out.push_back(vo);
    std::sort(out.begin(), out.end(), [](const XFurnitureVo* a, const XFurnitureVo* b) { return a->ID() < b->ID(); });
    return out;
}

size_t MostVariants() {
    size_t n = 0;
    for (int type : XRoomScene::FurnitureTypes()) n = std::max(n, Variants(type).size());
    return n;
}

// Every slot shows its k-th variant (its last one when it has fewer): the room only, the saves
// keep what the player owns. No monster is sent meanwhile: one walking to a desk the player does
// not own would lose its seat when the empty spot comes back.
void ShowVariant(size_t k) {
    if (XSpawnMonster* spawner = XGameManager::SP()->SpawnMonster()) spawner->Pause();
    const XRoomUD* room = XRoomDataMgr::RoomUD();
    for (int type : XRoomScene::FurnitureTypes()) {
        // A desk put where the player has an empty spot would call a monster that loses its
        // seat when the spot comes back: the classroom's empty spots stay empty in these pictures.
        const auto po = room ? room->GetFurniturePo(type) : nullptr;
        const XFurnitureVo* owned = po ? XFurnitureVoCfgMgr::SP()->GetConfig(po->FurnitureID()) : nullptr;
        if (type / 100 == CLASSROOM_DESK_GROUP && (!owned || owned->FactroyID() == 0)) continue;
        const auto v = Variants(type);
        if (!v.empty()) XGameManager::SP()->CreateFurniture(*v[std::min(k, v.size() - 1)]);
    }
}

void RestoreOwned() {
    const XRoomUD* room = XRoomDataMgr::RoomUD();
    if (!room) return;
    for (int type : XRoomScene::FurnitureTypes()) {
        const auto po = room->GetFurniturePo(type);
        const XFurnitureVo* vo = po ? XFurnitureVoCfgMgr::SP()->GetConfig(po->FurnitureID()) : nullptr;
        if (vo) XGameManager::SP()->CreateFurniture(*vo);
    }
}
} // namespace

void XRoomTour::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    auto stay = [] {};
    XScreenTour::RegisterFile(
        "room-classroom.png", [] { GoTo(0, false); }, stay, 1.0f);
    // Renovation ends with its picture, so the spawns that leaving it asks for happen before
    // the variants go up.
    XScreenTour::RegisterFile(
        "room-classroom-renovate.png", [] { GoTo(0, true); }, [] { GoTo(0, false); }, 1.0f);
    XScreenTour::RegisterFile(
        "room-office.png", [] { GoTo(1, false); }, stay, 1.0f);
    XScreenTour::RegisterFile(
        "room-office-renovate.png", [] { GoTo(1, true); }, [] { GoTo(1, false); }, 1.0f);
    // Tour order is by name: "room-v<k>-..." come after the four above, each variant level
    // shown in both halves.
    for (size_t k = 0; k < MAX_VARIANTS; ++k) {
        for (int scene = 0; scene < 2; ++scene) {
            const std::string file = "room-v" + std::to_string(k + 1) + (scene == 0 ? "-classroom.png" : "-office.png");
            XScreenTour::RegisterFile(
                file,
                [k, scene] {
                    GoTo(scene, false);
                    if (k < MostVariants()) ShowVariant(k);
                },
                [] { RestoreOwned(); }, 1.0f);
        }
    }
}
