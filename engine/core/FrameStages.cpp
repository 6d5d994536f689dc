/*
 * Keeps the handlers of all stages in one list in registration order, from which Run picks those
 * of the requested stage.
 */
#include "engine/core/FrameStages.h"

#include <algorithm>
#include <vector>

#include "engine/core/Error.h"

namespace eng {

namespace {
struct Entry {
    int id;
    FrameStage stage;
    FrameStages::Handler fn;
};
std::vector<Entry> g_Entries;
int g_NextId = 1;
} // namespace

int FrameStages::Add(FrameStage stage, Handler handler) {
    ENG_ASSERT(handler, "a stage handler must be callable");
    // Ids are not reset by Clear, so an old id cannot match a later handler.
    int id = g_NextId++;
    g_Entries.push_back({id, stage, std::move(handler)});
    return id;
}

void FrameStages::Remove(int id) {
    std::erase_if(g_Entries, [id](const Entry& e) { return e.id == id; });
}

bool FrameStages::Contains(int id) {
    return std::any_of(g_Entries.begin(), g_Entries.end(), [id](const Entry& e) { return e.id == id; });
}

void FrameStages::Run(FrameStage stage, float dt) {
    // A copy: a handler may add or remove handlers, its own included.
    auto entries = g_Entries;
    // A handler removed by an earlier one during this run is still called, so what it captured
    // must outlive the run.
    for (auto& e : entries) {
        if (e.stage == stage) e.fn(dt);
    }
}

void FrameStages::Clear() { g_Entries.clear(); }

} // namespace eng
