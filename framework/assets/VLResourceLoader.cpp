/*
 * Picks a loader by type, or for LoadAny tries the kinds in turn until one gives a resource.
 * Registered loaders sit in one process-wide list in registration order. An empty VLResourceRef
 * stands for nothing found.
 */
#include "framework/assets/VLResourceLoader.h"

#include <map>
#include <vector>

#include "engine/core/Prefabs.h"
#include "engine/core/Resources.h"
#include "framework/assets/VLPrefabAsset.h"
#include "framework/assets/VLTextAsset.h"

namespace {
struct Entry {
    std::type_index type;
    VLResourceLoader::Loader loader;
    bool claimsAny;
};

VLResourceRef LoadText(const std::string& path) {
    auto text = eng::Resources::LoadText(path);
    if (!text) return {};
    return VLResourceRef(std::make_shared<VLTextAsset>(path, std::move(*text)));
}

VLResourceRef LoadPrefab(const std::string& path) {
    if (!eng::Prefabs::Has(path)) return {};
    return VLResourceRef(std::make_shared<VLPrefabAsset>(path));
}

std::vector<Entry>& Custom() {
    // A local static is built on first use, so registration works even during another file's
    // static initialisation.
    static std::vector<Entry> entries;
    return entries;
}
} // namespace

void VLResourceLoader::RegisterLoader(std::type_index type, Loader loader, bool claimsAny) {
    // Registering a type again replaces its loader in place and keeps its turn in LoadAny.
    for (auto& e : Custom()) {
        if (e.type == type) {
            e.loader = std::move(loader);
            e.claimsAny = claimsAny;
            return;
        }
    }
    Custom().push_back({type, std::move(loader), claimsAny});
}

bool VLResourceLoader::HasLoader(std::type_index type) {
    if (type == VLTypeKey<VLTextAsset>() || type == VLTypeKey<VLPrefabAsset>()) return true;
    for (const auto& e : Custom())
        if (e.type == type) return true;
    return false;
}

void VLResourceLoader::ResetToBuiltIn() { Custom().clear(); }

VLResourceRef VLResourceLoader::Load(const std::string& path, std::type_index type) {
    // Built-in types are matched first, so a loader registered for either of them is not reached
    // here.
    if (type == VLTypeKey<VLTextAsset>()) return LoadText(path);
    if (type == VLTypeKey<VLPrefabAsset>()) return LoadPrefab(path);
    for (const auto& e : Custom())
        if (e.type == type) return e.loader(path);
    return {};
}

VLResourceRef VLResourceLoader::LoadAny(const std::string& path) {
    if (auto prefab = LoadPrefab(path)) return prefab;
    for (const auto& e : Custom()) {
        if (!e.claimsAny) continue;
        if (auto r = e.loader(path)) return r;
    }
    // Text is tried last, so a path that a template object or claiming kind also accepts goes to
    // that kind.
    return LoadText(path);
}
