// Loads a resource of a given type by its path: texts and template objects are built in; other
// kinds (atlases, sprites, sound clips) register a loader when their engine module is there. An
// object-kind asset takes the first of: a template object, a kind that claims the path, the text
// of that name. Registration at start-up; main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

#include "framework/assets/VLResourceRef.h"

class VLResourceLoader {
public:
    using Loader = std::function<VLResourceRef(const std::string& path)>;

    // A loader returns null when the path holds nothing of its kind. With claimsAny it is also
    // asked for object-kind assets, so it must say no quietly to paths that are not its kind.
    template <typename T>
    static void Register(std::function<std::shared_ptr<T>(const std::string&)> load, bool claimsAny = false) {
        RegisterLoader(
            VLTypeKey<T>(), [load = std::move(load)](const std::string& path) { return VLResourceRef(load(path)); },
            claimsAny);
    }
    static void RegisterLoader(std::type_index type, Loader loader, bool claimsAny);
    static bool HasLoader(std::type_index type);
    // Drops the registered kinds, keeping texts and template objects (tests).
    static void ResetToBuiltIn();

    static VLResourceRef Load(const std::string& path, std::type_index type);
    template <typename T> static std::shared_ptr<T> Load(const std::string& path) {
        return Load(path, VLTypeKey<T>()).template As<T>();
    }
    static VLResourceRef LoadAny(const std::string& path);
};
