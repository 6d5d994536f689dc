/*
 * Walks the registered screens at each look, adding the elapsed time to those still visible and
 * pressing a button on one whose time has run out. The times pass from look to look in a static
 * map that is rebuilt in every full pass. A look ends at its first successful press.
 */
#include "game/autoplay/XAutoDismiss.h"

#include "game/autoplay/XAutoPress.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UITree.h"
#include "framework/ui/VLUIBaseCtrl.h"
#include "framework/ui/VLUIBaseView.h"
#include "framework/ui/VLUIMananger.h"
#include "game/ui/XUIDefine.h"

namespace {
// Screens that are part of the room or that other strategies drive.
bool Ignored(int32_t id) {
    // These are neither timed nor counted as covering the room, so Step can return false while one
    // is open.
    return id == XUIDefine::GameUI || id == XUIDefine::AlertUI || id == XUIDefine::RoomRenovateUI ||
           id == XUIDefine::NetErrorPanel || id == XUIDefine::RecruitmentPanel || id == XUIDefine::RecruitmentDrawCard;
}

} // namespace

void XAutoDismiss::Reset() {
    s_ShownFor.clear();
    s_Dismissed = 0;
}

bool XAutoDismiss::Step(float elapsed) {
    auto* ui = VLUIMananger::Exists() ? VLUIMananger::SP() : nullptr;
    if (!ui) return false;
    bool covered = false;
    std::map<int32_t, float> shown;
    for (int32_t id : XUIDefine::RegisteredIDs()) {
        if (Ignored(id)) continue;
        VLUIBaseCtrl* ctrl = ui->GetUICtrl(id);
        VLUIBaseView* view = ctrl && ctrl->IsShow() ? ctrl->View() : nullptr;
        if (!view || !view->GetGameObject()->IsActiveInHierarchy()) continue;
        covered = true;
        // A screen not seen last time starts from 0: with looks 0.5 s apart, the fourth reaches
        // 2.0 and presses.
        const float seconds = s_ShownFor[id] + elapsed;
        shown[id] = seconds;
        if (seconds < PATIENCE) continue;
        eng::GameObject* root = view->GetGameObject();
        if (XAutoPress::Press(eng::UITree::FindDeep(root, "CloseBtn"))) {
            ++s_Dismissed;
            // Gives the screen a fresh wait before another press if it stays open.
            shown[id] = 0;
            break;
        }
        bool pressed = false;
        for (eng::Button* b : root->GetComponentsInChildren<eng::Button>())
            if (b->IsInteractable() && XAutoPress::Press(b->GetGameObject())) {
                pressed = true;
                break;
            }
        if (pressed) {
            ++s_Dismissed;
            shown[id] = 0;
            break;
        }
    }
    // Hidden screens drop out here, so reopening one restarts its wait.
    s_ShownFor = std::move(shown);
    return covered;
}
