/*
 * Gives an element its pressed and disabled looks and moves the selection between elements by
 * direction. Pointer events only change m_Pressed and the selection; LateUpdate derives the tint
 * and scale from the current state. Elements are listed in the shared s_All from OnEnable to
 * OnDisable, and FindSelectable searches that list for OnMove.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/CanvasGroup.h"

namespace eng {

bool Selectable::IsInteractable() const { return interactable && GroupsAllowInteraction(GetGameObject()); }

void Selectable::OnEnable() {
    s_All.push_back(this);
    SetWantsUpdate(true);
}

void Selectable::OnDisable() {
    std::erase(s_All, this);
    m_Pressed = false;
    // Undoes the shrinking only if LateUpdate applied it, so a scale set by others is left alone.
    if (m_PressedLook) GetTransform()->SetLocalScale({1, 1, 1});
    m_PressedLook = false;
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsInteractable()) return;
    m_Pressed = true;
    EventSystem::Get().SetSelectedGameObject(GetGameObject());
}

void Selectable::OnPointerUp(PointerEventData& e) {
    // Interactability is not checked, so a press still ends if the element was disabled while
    // held.
    if (e.button == InputButton::Left) m_Pressed = false;
}

void Selectable::LateUpdate(float) {
    // The look follows the state every frame, so a group turned non-interactable greys at once.
    bool on = IsInteractable();
    // Disabled wins over pressed, so an element disabled during a press turns grey.
    Color tint = !on ? Color(0.69f, 0.69f, 0.69f, 1.0f) : m_Pressed ? Color(0.82f, 0.82f, 0.82f, 1.0f) : Color::White();
    if (targetGraphic) targetGraphic->SetStateTint(tint);
    // Only on a change, so tweens may scale the element between presses.
    bool pressedLook = m_Pressed && on;
    // m_PressedLook records whether the element is shrunk. Losing interactability during a press
    // also restores the scale to 1.
    if (pressedLook != m_PressedLook) {
        float s = pressedLook ? 0.95f : 1.0f;
        GetTransform()->SetLocalScale({s, s, 1});
        m_PressedLook = pressedLook;
    }
}

// Compares the centres of the rectangles and returns null when no usable element lies ahead. The
// direction must have length 1 for the distances to be true ones.
Selectable* Selectable::FindSelectable(Vec2 dir) const {
    auto* rt = GetComponent<RectTransform>();
    if (!rt) return nullptr;
    Vec2 from = rt->CanvasRect().Center();
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Selectable* s : s_All) {
        if (s == this || !s->IsInteractable() || !s->IsActiveAndEnabled()) continue;
        auto* ort = s->GetComponent<RectTransform>();
        if (!ort) continue;
        Vec2 d = ort->CanvasRect().Center() - from;
        float along = Vec2::Dot(d, dir);
        // Elements behind or exactly beside this one are not candidates.
        if (along <= 0) continue;
        // Prefer targets straight ahead: distance along plus a penalty for sideways offset.
        float side = std::fabs(d.x * dir.y - d.y * dir.x);
        // Going right, a target at (100, 60) scores 100 + 120 = 220 and loses to one at (200, 0),
        // which scores 200. On a tie the one enabled earlier wins.
        float score = along + side * 2.0f;
        if (score < bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

void Selectable::OnMove(AxisEventData& e) {
    Vec2 dir;
    switch (e.moveDir) {
    case MoveDirection::Left:
        dir = {-1, 0};
        break;
    case MoveDirection::Right:
        dir = {1, 0};
        break;
    case MoveDirection::Up:
        dir = {0, 1};
        break;
    case MoveDirection::Down:
        dir = {0, -1};
        break;
    case MoveDirection::None:
        return;
    }
    // Without a target the selection stays and the event is left unused.
    if (Selectable* next = FindSelectable(dir)) {
        EventSystem::Get().SetSelectedGameObject(next->GetGameObject());
        e.Use();
    }
}

} // namespace eng
