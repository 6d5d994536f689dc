/*
 * Guards the lifecycle hooks with flags, so that Awake and Start run once and OnDisable only
 * follows an OnEnable. Each Run method sets its flag before calling the hook, so a hook that leads
 * back into the same method does not run twice.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace eng {

Transform* Component::GetTransform() const { return m_GameObject ? m_GameObject->GetTransform() : nullptr; }

bool Component::IsActiveAndEnabled() const {
    return m_Enabled && m_GameObject && m_GameObject->IsActiveInHierarchy() && !IsDestroying();
}

void Component::SetEnabled(bool enabled) {
    if (m_Enabled == enabled) return;
    m_Enabled = enabled;
    // On an inactive object only the flag changes and no hook runs.
    if (!m_GameObject || !m_GameObject->IsActiveInHierarchy() || IsDestroying()) return;
    if (enabled) {
        // A component disabled until now may not have been awoken; otherwise this does nothing.
        RunAwake();
        RunEnable();
    } else {
        RunDisable();
    }
}

void Component::SetWantsUpdate(bool wants) {
    if (m_WantsUpdate == wants) return;
    m_WantsUpdate = wants;
    if (wants)
        SceneManager::TrackUpdate(this);
    else
        SceneManager::UntrackUpdate(this);
}

void Component::RunAwake() {
    if (m_Awoken) return;
    m_Awoken = true;
    Awake();
}

void Component::RunEnable() {
    if (m_EnableSent || !m_Enabled || m_Destroyed) return;
    m_EnableSent = true;
    OnEnable();
}

void Component::RunDisable() {
    if (!m_EnableSent) return;
    m_EnableSent = false;
    OnDisable();
}

void Component::RunStart() {
    if (m_Started) return;
    m_Started = true;
    Start();
}

void Component::RunDestroy() {
    if (m_Destroyed) return;
    // Must precede m_Destroyed, so OnDisable comes before OnDestroy; afterwards RunEnable refuses.
    RunDisable();
    m_Destroyed = true;
    m_WantsUpdate = false;
    SceneManager::Untrack(this);
    // A component whose object never became active was never awoken and gets no OnDestroy.
    if (m_Awoken) OnDestroy();
}

} // namespace eng
