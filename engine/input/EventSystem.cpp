/*
 * Runs the input frame by choosing one module to process, and serves the modules with sorted
 * raycasts and a single shared selection. The instance is created on first use and registers its
 * own teardown at that moment.
 */
#include "engine/input/EventSystem.h"

#include <algorithm>

#include "engine/core/SingletonRegistry.h"
#include "engine/input/BaseInputModule.h"
#include "engine/input/BaseRaycaster.h"
#include "engine/input/EventHandlers.h"

namespace eng {

namespace {
EventSystem* g_Instance = nullptr;
}

EventSystem& EventSystem::Get() {
    if (!g_Instance) {
        g_Instance = new EventSystem();
        SingletonRegistry::Register([] { EventSystem::Reset(); });
    }
    return *g_Instance;
}

void EventSystem::Reset() {
    delete g_Instance;
    g_Instance = nullptr;
}

void EventSystem::RegisterModule(BaseInputModule* m) {
    if (std::find(m_Modules.begin(), m_Modules.end(), m) == m_Modules.end()) m_Modules.push_back(m);
}

void EventSystem::UnregisterModule(BaseInputModule* m) {
    std::erase(m_Modules, m);
    if (m_Current == m) m_Current = nullptr;
}

void EventSystem::Update() {
    // Works on a copy because modules may register or unregister while being updated.
    auto modules = m_Modules;
    for (BaseInputModule* m : modules) {
        if (m->IsActiveAndEnabled()) m->UpdateModule();
    }
    BaseInputModule* chosen = nullptr;
    // The first supported module that wants activation wins, so registration order is priority.
    // The old module is deactivated before the new one is activated.
    for (BaseInputModule* m : modules) {
        if (m->IsModuleSupported() && m->ShouldActivateModule()) {
            chosen = m;
            break;
        }
    }
    if (chosen && chosen != m_Current) {
        if (m_Current) m_Current->DeactivateModule();
        m_Current = chosen;
        m_Current->ActivateModule();
    }
    // Without new input the last active module keeps processing (a held button must still
    // release, a drag must still end).
    if (m_Current && m_Current->IsActiveAndEnabled()) m_Current->Process();
}

void EventSystem::RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    auto raycasters = BaseRaycaster::All();
    for (BaseRaycaster* r : raycasters) {
        if (r->IsActiveAndEnabled()) r->Raycast(eventData, results);
    }
    // Records the order in which hits were appended before sorting moves them; it decides ties.
    for (size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
    std::stable_sort(results.begin(), results.end(), [](const RaycastResult& a, const RaycastResult& b) {
        // Priorities matter only between different raycasters, higher first. Hits of one raycaster
        // keep the order it gave them.
        if (a.module != b.module) {
            if (a.module->SortOrderPriority() != b.module->SortOrderPriority())
                return a.module->SortOrderPriority() > b.module->SortOrderPriority();
            if (a.module->RenderOrderPriority() != b.module->RenderOrderPriority())
                return a.module->RenderOrderPriority() > b.module->RenderOrderPriority();
        }
        return a.index < b.index;
    });
}

void EventSystem::SetSelectedGameObject(GameObject* go) {
    if (m_Selecting) return; // a select handler selecting again would recurse
    if (go == m_Selected.Get()) return;
    m_Selecting = true;
    BaseEventData data;
    // The old object is still the current selection while its deselect handlers run; the new one
    // is in place before select handlers run.
    ExecuteEvents::Execute<IDeselectHandler>(m_Selected.Get(), data, &IDeselectHandler::OnDeselect);
    m_Selected = go;
    ExecuteEvents::Execute<ISelectHandler>(go, data, &ISelectHandler::OnSelect);
    m_Selecting = false;
}

} // namespace eng
