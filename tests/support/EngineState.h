// Returns the engine to a clean process state between tests: scenes first (their objects
// unregister while the singletons still exist), then every singleton, the application host and
// the clock.
#pragma once

#include "engine/app/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingletonRegistry.h"
#include "engine/core/Time.h"

inline void ResetEngineState() {
    eng::SceneManager::Reset();
    eng::SingletonRegistry::ResetAll();
    eng::Application::Get().Reset();
    eng::Time::Reset();
}
