/*
 * Keeps a list of id and callback pairs in order of registration and calls each one afresh
 * whenever the lines are asked for.
 */
#include "engine/render/DebugOverlay.h"

#include <utility>

namespace eng {

namespace {
std::vector<std::pair<int, std::function<std::string()>>>& Providers() {
    static std::vector<std::pair<int, std::function<std::string()>>> p;
    return p;
}
int g_Next = 1;
} // namespace

int DebugOverlay::AddProvider(std::function<std::string()> line) {
    Providers().emplace_back(g_Next, std::move(line));
    return g_Next++;
}

void DebugOverlay::RemoveProvider(int id) {
    std::erase_if(Providers(), [id](const auto& p) { return p.first == id; });
}

std::vector<std::string> DebugOverlay::Lines() {
    std::vector<std::string> out;
    for (auto& [id, fn] : Providers()) out.push_back(fn());
    return out;
}

// Ids keep counting after a reset, so an old id cannot remove a newer provider.
void DebugOverlay::Reset() { Providers().clear(); }

} // namespace eng
