// The game's entry class. The director creates it from the two names in the engine
// configuration (module and class) through a registry of factories, calls StartUp once and
// drops it. A game registers its launch class before the director starts.
#pragma once

#include <functional>
#include <memory>
#include <string>

class VLLaunchApp {
public:
    virtual ~VLLaunchApp() = default;
    virtual void StartUp() = 0;

    using Factory = std::function<std::unique_ptr<VLLaunchApp>()>;
    static void Register(const std::string& assemblyName, const std::string& className, Factory factory);
    // Null when nothing is registered under the names or the factory makes nothing.
    static std::unique_ptr<VLLaunchApp> Create(const std::string& assemblyName, const std::string& className);
    static void ClearRegistry();
};
