#include "engine/core/SingletonRegistry.h"

#include <vector>

namespace eng {

namespace {
std::vector<std::function<void()>>& Destroyers() {
    static std::vector<std::function<void()>> d;
    return d;
}
} // namespace

void SingletonRegistry::Register(std::function<void()> destroyer) { Destroyers().push_back(std::move(destroyer)); }

void SingletonRegistry::ResetAll() {
    auto& d = Destroyers();
    // A destructor may create or end other singletons; take them one at a time from the end.
    while (!d.empty()) {
        auto fn = std::move(d.back());
        d.pop_back();
        fn();
    }
}

size_t SingletonRegistry::Count() { return Destroyers().size(); }

} // namespace eng
