/*
 * Forwards to the routine component on the director's host object, held by a reference that is
 * checked on each call. Once the host is gone, starting reports an error and returns an empty
 * handle, while stopping does nothing.
 */
#include "framework/director/VLRoutineManager.h"

#include "engine/core/Error.h"
#include "engine/core/SingletonRegistry.h"

VLRoutineManager* VLRoutineManager::Create(eng::RoutineHost* host) {
    // A later call ignores its host argument and returns the existing manager.
    if (s_Instance) return s_Instance;
    s_Instance = new VLRoutineManager(host);
    eng::SingletonRegistry::Register([] { Destroy(); });
    return s_Instance;
}

void VLRoutineManager::Destroy() {
    delete s_Instance;
    s_Instance = nullptr;
}

eng::RoutineHandle VLRoutineManager::StartRoutine(eng::Routine routine, const std::string& name) {
    eng::RoutineHost* host = m_Host.Get();
    if (!host) {
        return eng::FailSoft(eng::RoutineHandle{},
                             "routine '{}' started after the director's host object was destroyed", name);
    }
    return host->StartRoutine(std::move(routine), name);
}

eng::RoutineHandle VLRoutineManager::StartRoutine(const std::string& name) {
    auto it = m_Named.find(name);
    if (it == m_Named.end()) {
        return eng::FailSoft(eng::RoutineHandle{}, "no routine registered under '{}'", name);
    }
    // Calls the factory on each start, so every run gets its own routine, and passes the name on
    // for StopRoutine by name.
    return StartRoutine(it->second(), name);
}

void VLRoutineManager::StopRoutine(eng::RoutineHandle handle) {
    if (auto* host = m_Host.Get()) host->StopRoutine(handle);
}

void VLRoutineManager::StopRoutine(const std::string& name) {
    if (auto* host = m_Host.Get()) host->StopRoutine(name);
}

void VLRoutineManager::StopAllRoutines() {
    if (auto* host = m_Host.Get()) host->StopAllRoutines();
}

void VLRoutineManager::RegisterRoutine(const std::string& name, std::function<eng::Routine()> factory) {
    // Registering a name again replaces its factory; routines already started are not touched.
    m_Named[name] = std::move(factory);
}
