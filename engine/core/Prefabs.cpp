/*
 * Maps resource paths to builder functions in a table made on first use; registering a path again
 * replaces its builder.
 */
#include "engine/core/Prefabs.h"

#include <map>

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"

namespace eng {

namespace {
std::map<std::string, Prefabs::Builder>& Table() {
    static std::map<std::string, Prefabs::Builder> t;
    return t;
}
} // namespace

void Prefabs::Register(const std::string& path, Builder builder) { Table()[path] = std::move(builder); }

bool Prefabs::Has(const std::string& path) { return Table().count(path) > 0; }

GameObject* Prefabs::Instantiate(const std::string& path, GameObject* parent) {
    auto it = Table().find(path);
    if (it == Table().end()) {
        return FailSoft(nullptr, "no template object registered under '{}'", path);
    }
    // Without the copy, a builder that replaced its own entry or called Clear would destroy the
    // function while it runs.
    auto builder = it->second; // a builder may register more templates
    return builder(parent);
}

void Prefabs::Clear() { Table().clear(); }

} // namespace eng
