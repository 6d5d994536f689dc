/*
 * Turns polled input into events once per frame. Process first lets the selected object handle its
 * update event, then tries navigation, and last handles touches or, where touch is not supported,
 * the mouse. Both pointer paths end in ProcessPress, which keeps the press, click and drag state
 * in the pointer's own record between frames. The navigation repeat state is kept in the module,
 * and the mouse positions recorded by UpdateModule serve ShouldActivateModule to detect movement.
 */
#include "framework/input/VLInputModule.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/input/EventHandlers.h"
#include "engine/input/EventSystem.h"

using namespace eng;

namespace {
// The tolerance is absolute, which suits the comparisons with zero made here.
bool Approximately(float a, float b) { return std::fabs(a - b) < 1e-5f; }
float Now() { return static_cast<float>(Time::RealtimeSinceStartup()); }
} // namespace

void VLInputModule::UpdateModule() {
    // Without focus both positions stay frozen, so the first update after focus returns compares
    // against the last position seen while focused.
    if (IsDesktop() && !Application::Get().HasFocus()) return;
    m_LastMousePosition = m_MousePosition;
    m_MousePosition = Input::MousePosition();
}

bool VLInputModule::ShouldActivateModule() const {
    if (!BaseInputModule::ShouldActivateModule()) return false;
    bool should = m_ForceModuleActive;
    should |= Input::GetButtonDown(m_SubmitButton);
    should |= Input::GetButtonDown(m_CancelButton);
    should |= !Approximately(Input::GetAxisRaw(m_HorizontalAxis), 0.0f);
    should |= !Approximately(Input::GetAxisRaw(m_VerticalAxis), 0.0f);
    // Any movement between the last two updates counts, however small; there is no tolerance here.
    should |= (m_MousePosition - m_LastMousePosition).SqrLength() > 0.0f;
    should |= Input::GetMouseButtonDown(0);
    should |= Input::TouchCount() > 0;
    return should;
}

void VLInputModule::ActivateModule() {
    if (IsDesktop() && !Application::Get().HasFocus()) return;
    m_MousePosition = Input::MousePosition();
    // Both positions start equal, so activation itself does not look like mouse movement.
    m_LastMousePosition = Input::MousePosition();
    EventSystem& es = GetEventSystem();
    GameObject* toSelect = es.CurrentSelectedGameObject();
    // A selection that already exists wins over the event system's default one.
    if (!toSelect) toSelect = es.FirstSelectedGameObject();
    es.SetSelectedGameObject(toSelect);
}

void VLInputModule::DeactivateModule() { ClearSelection(); }

void VLInputModule::Process() {
    // A ban stops navigation and pointers alike, and leaves the selection and the pointer records
    // as they are.
    if (m_Ban) return;
    if (IsDesktop() && !Application::Get().HasFocus()) return;
    bool usedEvent = SendUpdateEventToSelectedObject();
    if (!usedEvent && GetEventSystem().SendNavigationEvents()) {
        // Submit and cancel are tried only when no move event was used. A move still waiting for
        // its repeat time returns false, so submit works while a direction is held.
        if (!SendMoveEventToSelectedObject()) SendSubmitEventToSelectedObject();
    }
    if (Input::TouchSupported()) {
        ProcessTouchEvents();
        // Finger records outlive their release and are dropped together here, once the last finger
        // is gone.
        if (Input::TouchCount() == 0 && HasPointerData()) ClearPointerData();
    } else if (Input::MousePresent()) {
        ProcessMouseEvent();
    }
}

bool VLInputModule::SendUpdateEventToSelectedObject() {
    GameObject* sel = GetEventSystem().CurrentSelectedGameObject();
    if (!sel) return false;
    // The handler's used flag is the result: when it is set, Process sends no move, submit or
    // cancel event in this frame.
    BaseEventData data;
    ExecuteEvents::Execute<IUpdateSelectedHandler>(sel, data, &IUpdateSelectedHandler::OnUpdateSelected);
    return data.used;
}

bool VLInputModule::SendSubmitEventToSelectedObject() {
    GameObject* sel = GetEventSystem().CurrentSelectedGameObject();
    if (!sel) return false;
    // Submit and cancel share one event object, so both can be sent in the same frame and either
    // can mark it used.
    BaseEventData data;
    if (Input::GetButtonDown(m_SubmitButton))
        ExecuteEvents::Execute<ISubmitHandler>(sel, data, &ISubmitHandler::OnSubmit);
    if (Input::GetButtonDown(m_CancelButton))
        ExecuteEvents::Execute<ICancelHandler>(sel, data, &ICancelHandler::OnCancel);
    return data.used;
}

// Sends a move at once on a key press and repeats it while the direction is held. With the default
// settings a direction pressed at 0 s moves at 0 s, again just after 0.5 s, and then about every
// 0.1 s. Returning to neutral resets the count, so the next hold waits the long delay again.
bool VLInputModule::SendMoveEventToSelectedObject() {
    float time = Now();
    Vec2 move{Input::GetAxisRaw(m_HorizontalAxis), Input::GetAxisRaw(m_VerticalAxis)};
    // On the frame of the press a partial value is raised to full strength, for example 0.3 to 1,
    // so that a fresh press is not lost as too weak a direction.
    if (Input::GetButtonDown(m_HorizontalAxis)) move.x = move.x < 0 ? -1.0f : (move.x > 0 ? 1.0f : 0.0f);
    if (Input::GetButtonDown(m_VerticalAxis)) move.y = move.y < 0 ? -1.0f : (move.y > 0 ? 1.0f : 0.0f);
    if (Approximately(move.x, 0.0f) && Approximately(move.y, 0.0f)) {
        m_ConsecutiveMoveCount = 0;
        return false;
    }
    bool allow = Input::GetButtonDown(m_HorizontalAxis) || Input::GetButtonDown(m_VerticalAxis);
    // A positive dot product means less than 90 degrees from the last move sent; a turn of 90
    // degrees or more starts a new count below.
    bool similarDir = Vec2::Dot(move, m_LastMoveVector) > 0;
    if (!allow) {
        // A count of 1 means only the first move has been sent, so the longer delay applies; later
        // repeats, and changes of direction, use the rate.
        if (similarDir && m_ConsecutiveMoveCount == 1)
            allow = time > m_PrevActionTime + m_RepeatDelay;
        else
            allow = time > m_PrevActionTime + 1.0f / m_InputActionsPerSecond;
    }
    if (!allow) return false;
    AxisEventData axis;
    axis.moveVector = move;
    axis.moveDir = DetermineMoveDirection(move.x, move.y, 0.6f);
    if (axis.moveDir != MoveDirection::None) {
        ExecuteEvents::Execute<IMoveHandler>(GetEventSystem().CurrentSelectedGameObject(), axis, &IMoveHandler::OnMove);
        if (!similarDir) m_ConsecutiveMoveCount = 0;
        ++m_ConsecutiveMoveCount;
        // Time and direction are stored only when a move was really sent, so refused attempts do
        // not push the next repeat back.
        m_PrevActionTime = time;
        m_LastMoveVector = move;
    } else {
        m_ConsecutiveMoveCount = 0;
    }
    return axis.used;
}

void VLInputModule::ProcessTouchEvents() {
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const Touch& touch = Input::GetTouch(i);
        if (touch.type == TouchType::Indirect) continue;
        bool pressed = false, released = false;
        PointerEventData* data = GetTouchPointerEventData(touch, &pressed, &released);
        ProcessPress(*data, pressed, released, true);
        // ProcessPress has already sent the exit and cleared the hover list for a released finger,
        // so move and drag are left out.
        if (!released) {
            ProcessMove(*data);
            ProcessDrag(*data);
        }
        // A released finger keeps its record until no finger touches the screen.
    }
}

void VLInputModule::ProcessMouseEvent() {
    // The left button's record also stands for the cursor: focus, hover movement and scrolling are
    // taken from it, while right and middle handle only press and drag.
    MouseState& mouse = GetMousePointerEventData();
    ButtonState& left = mouse.Get(InputButton::Left);
    m_CurrentFocusedObject = left.data->pointerCurrentRaycast.gameObject;
    ProcessPress(*left.data, left.PressedThisFrame(), left.ReleasedThisFrame(), false);
    ProcessMove(*left.data);
    ProcessDrag(*left.data);
    for (InputButton b : {InputButton::Right, InputButton::Middle}) {
        ButtonState& s = mouse.Get(b);
        ProcessPress(*s.data, s.PressedThisFrame(), s.ReleasedThisFrame(), false);
        ProcessDrag(*s.data);
    }
    // The squared length is compared, so a scroll shorter than about 0.003 is ignored.
    if (!Approximately(left.data->scrollDelta.SqrLength(), 0.0f)) {
        GameObject* scrollHandler =
            ExecuteEvents::GetEventHandler<IScrollHandler>(left.data->pointerCurrentRaycast.gameObject);
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(scrollHandler, *left.data, &IScrollHandler::OnScroll);
    }
}

// Press and release are separate blocks, not alternatives: a tap that begins and ends within one
// frame runs both and still gives a complete click.
void VLInputModule::ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch) {
    GameObject* current = data.pointerCurrentRaycast.gameObject;
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = {};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        DeselectIfSelectionChanged(current, data);
        // A finger does not hover before it touches, so its enter event is sent here, ahead of
        // pointer down.
        if (isTouch && data.pointerEnter.Get() != current) {
            HandlePointerExitAndEnter(data, current);
            data.pointerEnter = current;
        }
        GameObject* newPressed =
            ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(current, data, &IPointerDownHandler::OnPointerDown);
        // An object that handles only clicks still has to become the pressed object, or the
        // release could not match it.
        if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        if (newPressed && newPressed == data.lastPress.Get()) {
            // The interval runs from press to press on the same object. Presses at 10.0, 10.2 and
            // 10.4 s count 1, 2 and 3; one at 10.8 s starts again at 1.
            double diff = Time::RealtimeSinceStartup() - data.clickTime;
            data.clickCount = diff < 0.3f ? data.clickCount + 1 : 1;
        } else {
            data.clickCount = 1;
        }
        data.clickTime = Time::RealtimeSinceStartup();
        data.SetPointerPress(newPressed);
        data.rawPointerPress = current;
        data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
        if (data.pointerDrag) {
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                data.pointerDrag.Get(), data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
        }
    }
    if (released) {
        // Pointer up goes to the object that was pressed, even if the pointer has since left it.
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.Get(), data, &IPointerUpHandler::OnPointerUp);
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        // A click needs the release to resolve to the same handler as the press. Moving between
        // two children of one button still clicks; releasing over another button does not.
        if (data.pointerPress && data.pointerPress.Get() == clickHandler && data.eligibleForClick) {
            ExecuteEvents::Execute<IPointerClickHandler>(data.pointerPress.Get(), data,
                                                         &IPointerClickHandler::OnPointerClick);
        } else if (data.pointerDrag && data.dragging) {
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, data, &IDropHandler::OnDrop);
        }
        data.eligibleForClick = false;
        // The pressed object is remembered as lastPress for the next click count.
        data.SetPointerPress(nullptr);
        data.rawPointerPress = nullptr;
        // The end of the drag follows the drop, and the drag fields are cleared only after both,
        // so handlers of either event still see the drag in progress.
        if (data.pointerDrag && data.dragging) {
            ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.Get(), data, &IEndDragHandler::OnEndDrag);
        }
        data.dragging = false;
        data.pointerDrag = nullptr;
        if (data.pointerEnter) {
            ExecuteEvents::ExecuteHierarchy<IPointerExitHandler>(data.pointerEnter.Get(), data,
                                                                 &IPointerExitHandler::OnPointerExit);
        }
        // With this cleared, the next touch on the same object sends its enter event again.
        data.pointerEnter = nullptr;
        data.hovered.clear();
    }
}
