/*
 * Maps a module and class name to a factory; Create looks the pair up and hands the new object to
 * the caller.
 */
#include "framework/director/VLLaunchApp.h"

#include <map>

namespace {
std::map<std::string, VLLaunchApp::Factory>& Registry() {
    static std::map<std::string, VLLaunchApp::Factory> r;
    return r;
}
// The newline keeps pairs apart: "ab" + "c" and "a" + "bc" would otherwise share a key.
std::string Key(const std::string& assembly, const std::string& cls) { return assembly + "\n" + cls; }
} // namespace

void VLLaunchApp::Register(const std::string& assemblyName, const std::string& className, Factory factory) {
    Registry()[Key(assemblyName, className)] = std::move(factory);
}

std::unique_ptr<VLLaunchApp> VLLaunchApp::Create(const std::string& assemblyName, const std::string& className) {
    auto it = Registry().find(Key(assemblyName, className));
    if (it == Registry().end() || !it->second) return nullptr;
    return it->second();
}

void VLLaunchApp::ClearRegistry() { Registry().clear(); }
