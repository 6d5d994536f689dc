// The generic singleton of game and table managers: SP() creates the one instance on first use.
// Every instance is recorded in the engine's singleton registry so tests can end them all (in
// reverse creation order) and start from a clean process state. Main thread only.
#pragma once

#include "engine/core/SingletonRegistry.h"

template <typename T> class VLSingleton {
public:
    static T* SP() {
        if (!s_Instance) {
            s_Instance = new T();
            eng::SingletonRegistry::Register([] {
                delete s_Instance;
                s_Instance = nullptr;
            });
        }
        return s_Instance;
    }
    static bool Exists() { return s_Instance != nullptr; }

protected:
    VLSingleton() = default;
    ~VLSingleton() = default;

private:
    static inline T* s_Instance = nullptr;
};
