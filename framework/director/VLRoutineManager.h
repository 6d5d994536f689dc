// Starts and stops routines on the director's host object, so they live across scene loads for
// the whole process. A routine may also be registered under a name and started by that name.
// Created by the director; main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/RoutineHost.h"

class VLRoutineManager {
public:
    static VLRoutineManager* SP() { return s_Instance; }
    // The director creates the manager on its host's routine component.
    static VLRoutineManager* Create(eng::RoutineHost* host);
    static void Destroy();

    eng::RoutineHandle StartRoutine(eng::Routine routine, const std::string& name = "");
    // Starts the routine registered under name; an empty handle when none is.
    eng::RoutineHandle StartRoutine(const std::string& name);
    void StopRoutine(eng::RoutineHandle handle);
    void StopRoutine(const std::string& name);
    void StopAllRoutines();

    void RegisterRoutine(const std::string& name, std::function<eng::Routine()> factory);
    eng::RoutineHost* Host() const { return m_Host.Get(); }

private:
    explicit VLRoutineManager(eng::RoutineHost* host) : m_Host(host) {}

    eng::Ref<eng::RoutineHost> m_Host;
    std::map<std::string, std::function<eng::Routine()>> m_Named;
    static inline VLRoutineManager* s_Instance = nullptr;
};
