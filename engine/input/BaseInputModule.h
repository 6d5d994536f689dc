// Base of input modules: components that turn raw input into events for the event system.
// PointerInputModule adds the pointer records (one per finger id and mouse button) and the shared
// steps of pointer processing: moving (enter/exit), dragging, selection. Main thread only.
#pragma once
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/BaseRaycaster.h"
#include "engine/input/EventData.h"
#include "engine/input/Input.h"

namespace eng {

class EventSystem;

class BaseInputModule : public Component {
public:
    virtual void UpdateModule() {}
    virtual bool IsModuleSupported() const { return true; }
    virtual bool ShouldActivateModule() const { return IsActiveAndEnabled(); }
    virtual void ActivateModule() {}
    virtual void DeactivateModule() {}
    virtual void Process() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    EventSystem& GetEventSystem() const;
    // Sends exit to objects the pointer left and enter to those it reached, up to their common parent.
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& results);
    static MoveDirection DetermineMoveDirection(float x, float y, float deadZone = 0.6f);
    std::vector<RaycastResult> m_RaycastResultCache;
};

class PointerInputModule : public BaseInputModule {
public:
    static constexpr int kMouseLeftId = -1;
    static constexpr int kMouseRightId = -2;
    static constexpr int kMouseMiddleId = -3;

    struct ButtonState {
        InputButton button = InputButton::Left;
        PointerEventData* data = nullptr;
        FramePressState state = FramePressState::NotChanged;
        bool PressedThisFrame() const {
            return state == FramePressState::Pressed || state == FramePressState::PressedAndReleased;
        }
        bool ReleasedThisFrame() const {
            return state == FramePressState::Released || state == FramePressState::PressedAndReleased;
        }
    };
    struct MouseState {
        ButtonState buttons[3];
        ButtonState& Get(InputButton b) { return buttons[static_cast<int>(b)]; }
    };

protected:
    // The record of that pointer; created on demand when create is set (then *created = true).
    PointerEventData* GetPointerData(int id, bool create, bool* created = nullptr);
    void RemovePointerData(int id) { m_PointerData.erase(id); }
    void ClearPointerData() { m_PointerData.clear(); }
    bool HasPointerData() const { return !m_PointerData.empty(); }
    PointerEventData* FindPointerData(int id) const;
    // Fills the three mouse button records with this frame's position and raycast.
    MouseState& GetMousePointerEventData();
    // The finger's record with this frame's raycast; tells whether it went down or up now.
    PointerEventData* GetTouchPointerEventData(const Touch& touch, bool* pressed, bool* released);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void DeselectIfSelectionChanged(GameObject* currentOverGo, BaseEventData& data);
    void ClearSelection();
    static bool ShouldStartDrag(Vec2 pressPos, Vec2 currentPos, float threshold, bool useDragThreshold);

    std::map<int, std::unique_ptr<PointerEventData>> m_PointerData;
    MouseState m_MouseState;

    // A resting mouse with no button held sees what it saw last frame: raycasting the whole UI
    // tree every frame was most of a headless frame. What lies under a still cursor is looked at
    // again every few frames, and at once when the pointer moves, a button changes or the hit dies.
    static constexpr int RESTING_RAYCAST_FRAMES = 8;
    RaycastResult m_RestingHit;
    Ref<GameObject> m_RestingHitObject;
    Ref<BaseRaycaster> m_RestingHitModule;
    int m_FramesSinceRaycast = RESTING_RAYCAST_FRAMES;
};

} // namespace eng
