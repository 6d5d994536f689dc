/*
 * Keeps one record per mouse button or finger across frames and turns its movement into exit,
 * enter and drag events. Each frame the Get functions refresh position, delta and raycast hit in
 * the records, after which ProcessMove and ProcessDrag work from those stored values, so the
 * refresh has to come first. Press, drag and hover state survives the refresh because Reset clears
 * only the used flag. The mouse records share one cached hit, while each touch is raycast on its
 * own.
 */
#include "engine/input/BaseInputModule.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/EventSystem.h"

namespace eng {

void BaseInputModule::OnEnable() { EventSystem::Get().RegisterModule(this); }
void BaseInputModule::OnDisable() { EventSystem::Get().UnregisterModule(this); }
EventSystem& BaseInputModule::GetEventSystem() const { return EventSystem::Get(); }

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& results) {
    for (const RaycastResult& r : results) {
        if (r.gameObject) return r;
    }
    return {};
}

// The dead zone is compared in squares, so no root is needed. With 0.6, (0.5, 0.3) gives 0.34 <
// 0.36 and None, while (0.5, 0.4) gives 0.41 and Right. Equal axes go vertical: (1, 1) is Up.
MoveDirection BaseInputModule::DetermineMoveDirection(float x, float y, float deadZone) {
    if (Vec2(x, y).SqrLength() < deadZone * deadZone) return MoveDirection::None;
    if (std::fabs(x) > std::fabs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

namespace {
// Walks up from a and returns the first ancestor also found above b, which is the nearest shared
// one. Either object counts as its own ancestor; null means separate trees or a null argument.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t1 = a->GetTransform(); t1; t1 = t1->GetParent()) {
        for (Transform* t2 = b->GetTransform(); t2; t2 = t2->GetParent()) {
            if (t1 == t2) return t1->GetGameObject();
        }
    }
    return nullptr;
}
} // namespace

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    if (!newEnter || !data.pointerEnter) {
        // Iterates over a copy because an exit handler may cause the hovered list to change. The
        // list is used here since it still names the entered objects when pointerEnter is empty.
        for (auto& h : std::vector<Ref<GameObject>>(data.hovered)) {
            ExecuteEvents::Execute<IPointerExitHandler>(h.Get(), data, &IPointerExitHandler::OnPointerExit);
        }
        data.hovered.clear();
        if (!newEnter) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (data.pointerEnter.Get() == newEnter) return;
    GameObject* root = CommonRoot(data.pointerEnter.Get(), newEnter);
    if (data.pointerEnter) {
        for (Transform* t = data.pointerEnter->GetTransform(); t; t = t->GetParent()) {
            // The common root and everything above it stay hovered. Moving from a button to its
            // child makes the button the root, so only the child gets an event.
            if (root && t->GetGameObject() == root) break;
            ExecuteEvents::Execute<IPointerExitHandler>(t->GetGameObject(), data, &IPointerExitHandler::OnPointerExit);
            std::erase_if(data.hovered, [&](const Ref<GameObject>& r) { return r.Get() == t->GetGameObject(); });
        }
    }
    data.pointerEnter = newEnter;
    for (Transform* t = newEnter->GetTransform(); t; t = t->GetParent()) {
        // Without a common root this never matches, and the whole chain up to the top object is
        // entered, innermost first.
        if (t->GetGameObject() == root) break;
        ExecuteEvents::Execute<IPointerEnterHandler>(t->GetGameObject(), data, &IPointerEnterHandler::OnPointerEnter);
        data.hovered.emplace_back(t->GetGameObject());
    }
}

// The map owns the record, so the returned pointer stays valid until that id is removed or the map
// is cleared.
PointerEventData* PointerInputModule::GetPointerData(int id, bool create, bool* created) {
    if (created) *created = false;
    auto it = m_PointerData.find(id);
    if (it != m_PointerData.end()) return it->second.get();
    if (!create) return nullptr;
    auto d = std::make_unique<PointerEventData>();
    d->pointerId = id;
    PointerEventData* raw = d.get();
    m_PointerData[id] = std::move(d);
    if (created) *created = true;
    return raw;
}

PointerEventData* PointerInputModule::FindPointerData(int id) const {
    auto it = m_PointerData.find(id);
    return it == m_PointerData.end() ? nullptr : it->second.get();
}

PointerInputModule::MouseState& PointerInputModule::GetMousePointerEventData() {
    bool created = false;
    PointerEventData* left = GetPointerData(kMouseLeftId, true, &created);
    left->Reset();
    Vec2 pos = Input::MousePosition();
    // A new record starts at the current position, so its first delta is zero rather than a jump
    // from the origin. The delta must be taken before position is overwritten.
    if (created) left->position = pos;
    left->delta = pos - left->position;
    left->position = pos;
    left->scrollDelta = Input::MouseScrollDelta();
    left->button = InputButton::Left;
    bool active = created || left->delta.x != 0.0f || left->delta.y != 0.0f || left->scrollDelta.x != 0.0f ||
                  left->scrollDelta.y != 0.0f;
    for (int b = 0; b < 3 && !active; ++b)
        active = Input::GetMouseButton(b) || Input::GetMouseButtonDown(b) || Input::GetMouseButtonUp(b);
    // The cached hit holds raw pointers, which stay non-null after their targets die. The Ref
    // copies reveal that, and a deactivated object also counts as gone.
    const bool hitGone = m_RestingHit.gameObject &&
                         (!m_RestingHitObject || !m_RestingHitModule || !m_RestingHitObject->IsActiveInHierarchy());
    // The counter advances only on frames that are neither active nor missing their hit. After a
    // raycast sets it to 0, seven resting frames reuse the hit and the eighth raycasts again. It
    // starts at the limit, so the first call always raycasts.
    if (active || hitGone || ++m_FramesSinceRaycast >= RESTING_RAYCAST_FRAMES) {
        GetEventSystem().RaycastAll(*left, m_RaycastResultCache);
        m_RestingHit = FindFirstRaycast(m_RaycastResultCache);
        m_RestingHitObject = m_RestingHit.gameObject;
        m_RestingHitModule = m_RestingHit.module;
        m_RaycastResultCache.clear();
        m_FramesSinceRaycast = 0;
    }
    left->pointerCurrentRaycast = m_RestingHit;

    // Right and middle reuse the left button's position and hit, yet keep their own press and drag
    // state in separate records.
    auto copyFrom = [&](int id, InputButton b) {
        PointerEventData* d = GetPointerData(id, true);
        d->Reset();
        d->position = left->position;
        d->delta = left->delta;
        d->scrollDelta = left->scrollDelta;
        d->pointerCurrentRaycast = left->pointerCurrentRaycast;
        d->button = b;
        return d;
    };
    PointerEventData* right = copyFrom(kMouseRightId, InputButton::Right);
    PointerEventData* middle = copyFrom(kMouseMiddleId, InputButton::Middle);
    auto state = [](int b) {
        bool down = Input::GetMouseButtonDown(b), up = Input::GetMouseButtonUp(b);
        if (down && up) return FramePressState::PressedAndReleased;
        if (down) return FramePressState::Pressed;
        if (up) return FramePressState::Released;
        return FramePressState::NotChanged;
    };
    m_MouseState.buttons[0] = {InputButton::Left, left, state(0)};
    m_MouseState.buttons[1] = {InputButton::Right, right, state(1)};
    m_MouseState.buttons[2] = {InputButton::Middle, middle, state(2)};
    return m_MouseState;
}

// A record made here counts as a press whatever the phase, so a finger that began and ended within
// one frame reports both pressed and released. The record is not removed here on release, leaving
// the caller able to finish the event sequence with it.
PointerEventData* PointerInputModule::GetTouchPointerEventData(const Touch& touch, bool* pressed, bool* released) {
    bool created = false;
    PointerEventData* d = GetPointerData(touch.fingerId, true, &created);
    d->Reset();
    *pressed = created || touch.phase == TouchPhase::Began;
    *released = touch.phase == TouchPhase::Canceled || touch.phase == TouchPhase::Ended;
    if (created) d->position = touch.position;
    // A press has no movement, even if the record still holds the position of an earlier touch.
    d->delta = *pressed ? Vec2{} : touch.position - d->position;
    d->position = touch.position;
    d->button = InputButton::Left;
    // A cancelled touch hits nothing, so a following ProcessMove sends exit to whatever it
    // hovered.
    if (touch.phase == TouchPhase::Canceled) {
        d->pointerCurrentRaycast.Clear();
    } else {
        GetEventSystem().RaycastAll(*d, m_RaycastResultCache);
        d->pointerCurrentRaycast = FindFirstRaycast(m_RaycastResultCache);
        m_RaycastResultCache.clear();
    }
    return d;
}

void PointerInputModule::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject);
}

// Compares squared distances and includes the limit: with a threshold of 10, a move of (6, 8)
// gives 100 >= 100 and starts the drag.
bool PointerInputModule::ShouldStartDrag(Vec2 pressPos, Vec2 currentPos, float threshold, bool useDragThreshold) {
    if (!useDragThreshold) return true;
    return (pressPos - currentPos).SqrLength() >= threshold * threshold;
}

// Does nothing while the pointer rests or has no drag target. Begin is sent once, and the same
// call goes on to send the first drag event.
void PointerInputModule::ProcessDrag(PointerEventData& data) {
    if (!data.IsPointerMoving() || !data.pointerDrag) return;
    if (!data.dragging &&
        ShouldStartDrag(data.pressPosition, data.position, static_cast<float>(GetEventSystem().PixelDragThreshold()),
                        data.useDragThreshold)) {
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.Get(), data, &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    // The target is tested again because the begin handler may have cleared or destroyed it. If
    // another object holds the press, it gets its pointer up now and loses the click; a press on
    // the drag target itself is kept.
    if (data.dragging && data.pointerDrag) {
        // Once dragging, the press no longer counts as a click.
        if (data.pointerPress.Get() != data.pointerDrag.Get()) {
            ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
            data.eligibleForClick = false;
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
        ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.Get(), data, &IDragHandler::OnDrag);
    }
}

// Compares the nearest select handler at or above the object, so pressing a child of the selected
// object keeps the selection. Pressing where no handler exists clears it.
void PointerInputModule::DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& /*data*/) {
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOverGo);
    if (selectHandler != GetEventSystem().CurrentSelectedGameObject()) GetEventSystem().SetSelectedGameObject(nullptr);
}

// Exit events go out before the records are destroyed, since the hovered lists live in them.
void PointerInputModule::ClearSelection() {
    for (auto& [id, d] : m_PointerData) HandlePointerExitAndEnter(*d, nullptr);
    m_PointerData.clear();
    GetEventSystem().SetSelectedGameObject(nullptr);
}

} // namespace eng
