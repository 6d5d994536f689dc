#include "game/autoplay/XAutoDismiss.h"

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
    return id == XUIDefine::GameUI || id == XUIDefine::AlertUI || id == XUIDefine::RoomRenovateUI ||
           id == XUIDefine::NetErrorPanel || id == XUIDefine::RecruitmentPanel || id == XUIDefine::RecruitmentDrawCard;
}

// True when a finger on the element would hit it (or a child of it) first.
bool PressIfInFront(eng::GameObject* element) {
    if (!element || !element->IsActiveInHierarchy()) return false;
    const eng::Vec2 at = eng::UITree::ScreenPoint(element);
    if (at.x < 0 || at.y < 0 || at.x >= float(eng::Screen::Width()) || at.y >= float(eng::Screen::Height()))
        return false;
    eng::PointerEventData probe;
    probe.position = at;
    std::vector<eng::RaycastResult> hits;
    eng::EventSystem::Get().RaycastAll(probe, hits);
    if (hits.empty()) return false;
    for (eng::Transform* t = hits.front().gameObject->GetTransform(); t; t = t->GetParent())
        if (t->GetGameObject() == element) {
            eng::InputSimulator::Tap(at);
            return true;
        }
    return false;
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
        const float seconds = s_ShownFor[id] + elapsed;
        shown[id] = seconds;
        if (seconds < PATIENCE) continue;
        eng::GameObject* root = view->GetGameObject();
        if (PressIfInFront(eng::UITree::FindDeep(root, "CloseBtn"))) {
            ++s_Dismissed;
            shown[id] = 0;
            break;
        }
        bool pressed = false;
        for (eng::Button* b : root->GetComponentsInChildren<eng::Button>())
            if (b->IsInteractable() && PressIfInFront(b->GetGameObject())) {
                pressed = true;
                break;
            }
        if (pressed) {
            ++s_Dismissed;
            shown[id] = 0;
            break;
        }
    }
    s_ShownFor = std::move(shown);
    return covered;
}
