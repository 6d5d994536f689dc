// The records the event system passes to handlers: raycast results, pointer events (one record
// per pointer, kept by the input module across frames) and navigation (axis) events. Plain data
// with checked references to scene objects; main thread only.
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace eng {

class BaseRaycaster;

struct BaseEventData {
    bool used = false;
    void Use() { used = true; }
    void Reset() { used = false; }
};

struct RaycastResult {
    GameObject* gameObject = nullptr;
    BaseRaycaster* module = nullptr;
    float distance = 0.0f;
    int index = 0;
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    Vec2 screenPosition;
    Vec3 worldPosition;
    bool IsValid() const { return gameObject != nullptr && module != nullptr; }
    void Clear() { *this = RaycastResult{}; }
};

enum class InputButton { Left = 0, Right = 1, Middle = 2 };
enum class FramePressState { Pressed, Released, PressedAndReleased, NotChanged };
enum class MoveDirection { Left, Up, Right, Down, None };

struct PointerEventData : BaseEventData {
    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
    Vec2 scrollDelta;
    Ref<GameObject> pointerEnter;
    Ref<GameObject> pointerPress;
    Ref<GameObject> rawPointerPress;
    Ref<GameObject> lastPress;
    Ref<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;
    bool eligibleForClick = false;
    bool useDragThreshold = true;
    bool dragging = false;
    int clickCount = 0;
    double clickTime = -1000.0;

    bool IsPointerMoving() const { return delta.SqrLength() > 0.0f; }
    // Sets the pressed object, remembering the previous one as lastPress.
    void SetPointerPress(GameObject* go) {
        if (pointerPress.Get() != go) lastPress = pointerPress;
        pointerPress = go;
    }
};

struct AxisEventData : BaseEventData {
    Vec2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

} // namespace eng
