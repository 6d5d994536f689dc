// The event system: each frame it lets the active input module turn raw input into events,
// raycasts pointers through every enabled raycaster (UI before world) and keeps the current
// selection. One per process, reached through Get(); modules and raycasters register themselves
// when enabled. Main thread only; Reset() for tests.
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/EventData.h"

namespace eng {

class BaseInputModule;

class EventSystem {
public:
    static EventSystem& Get();
    static void Reset();

    // One frame: update modules, pick the active one, let it process.
    void Update();
    // Every hit under the pointer, sorted front to back.
    void RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results);

    GameObject* CurrentSelectedGameObject() const { return m_Selected.Get(); }
    GameObject* FirstSelectedGameObject() const { return m_FirstSelected.Get(); }
    void SetFirstSelectedGameObject(GameObject* go) { m_FirstSelected = go; }
    // Sends deselect to the old and select to the new selection.
    void SetSelectedGameObject(GameObject* go);
    bool AlreadySelecting() const { return m_Selecting; }
    bool SendNavigationEvents() const { return m_SendNavigationEvents; }
    void SetSendNavigationEvents(bool s) { m_SendNavigationEvents = s; }
    int PixelDragThreshold() const { return m_DragThreshold; }
    void SetPixelDragThreshold(int px) { m_DragThreshold = px; }
    BaseInputModule* CurrentInputModule() const { return m_Current; }

    void RegisterModule(BaseInputModule* m);
    void UnregisterModule(BaseInputModule* m);

private:
    EventSystem() = default;
    Ref<GameObject> m_Selected;
    Ref<GameObject> m_FirstSelected;
    bool m_Selecting = false;
    bool m_SendNavigationEvents = true;
    int m_DragThreshold = 10;
    std::vector<BaseInputModule*> m_Modules;
    BaseInputModule* m_Current = nullptr;
};

} // namespace eng
