/*
 * Keeps a process-wide list of hosts, each with its own list of routine entries, and steps the
 * unfinished ones through TickAll and Tick. A step may start or stop routines on the same host, so
 * the routine is moved out of its entry while it runs and moved back afterwards. Stopping only
 * marks an entry; Sweep erases the marked ones once no step is in progress.
 */
#include "engine/core/RoutineHost.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"

namespace eng {

namespace {
std::vector<RoutineHost*>& Hosts() {
    static std::vector<RoutineHost*> hosts;
    return hosts;
}
// Starts at 1 because id 0 means an empty handle, and is shared by all hosts so that a handle from
// one host matches no entry of another.
int g_NextId = 1;
} // namespace

RoutineHost::RoutineHost() { Hosts().push_back(this); }

RoutineHost::~RoutineHost() {
    auto& h = Hosts();
    h.erase(std::remove(h.begin(), h.end(), this), h.end());
}

// An exception ends only the routine that threw: it is logged and reported as finished, and the
// caller goes on with the others.
bool RoutineHost::StepEntry(Entry& e, float scaledDt, float realDt) {
    try {
        return e.routine.Step(scaledDt, realDt);
    } catch (const std::exception& ex) {
        ErrorLog("routine '{}' on '{}' failed: {}", e.name, GetGameObject()->GetName(), ex.what());
    } catch (...) {
        ErrorLog("routine '{}' on '{}' failed", e.name, GetGameObject()->GetName());
    }
    return false;
}

RoutineHandle RoutineHost::StartRoutine(Routine routine, const std::string& name) {
    if (!routine.Valid()) return {};
    int id = g_NextId++;
    // Listed before its first step, so that a stop by name or StopAllRoutines made from inside
    // that step reaches it.
    m_Entries.push_back(Entry{id, name, std::move(routine)});
    // Run to the first wait now. The entry is found by id again: the routine may start others.
    ++m_Running;
    size_t index = m_Entries.size() - 1;
    Routine r = std::move(m_Entries[index].routine);
    Entry tmp{id, name, std::move(r)};
    bool alive = StepEntry(tmp, 0.0f, 0.0f);
    --m_Running;
    auto it = std::find_if(m_Entries.begin(), m_Entries.end(), [id](const Entry& e) { return e.id == id; });
    if (it != m_Entries.end()) {
        // A stop made during the step wins over a routine that still wants to run.
        if (alive && !it->stopped)
            it->routine = std::move(tmp.routine);
        else
            it->stopped = true;
    }
    Sweep();
    return alive ? RoutineHandle{id} : RoutineHandle{};
}

void RoutineHost::StopRoutine(RoutineHandle handle) {
    for (auto& e : m_Entries) {
        if (e.id == handle.id) e.stopped = true;
    }
    Sweep();
}

void RoutineHost::StopRoutine(const std::string& name) {
    for (auto& e : m_Entries) {
        if (e.name == name) e.stopped = true;
    }
    Sweep();
}

void RoutineHost::StopAllRoutines() {
    for (auto& e : m_Entries) e.stopped = true;
    Sweep();
}

bool RoutineHost::IsRunning(RoutineHandle handle) const {
    return std::any_of(m_Entries.begin(), m_Entries.end(),
                       [&](const Entry& e) { return e.id == handle.id && !e.stopped; });
}

size_t RoutineHost::RunningCount() const {
    return static_cast<size_t>(
        std::count_if(m_Entries.begin(), m_Entries.end(), [](const Entry& e) { return !e.stopped; }));
}

void RoutineHost::Sweep() {
    if (m_Running > 0) return;
    m_Entries.erase(std::remove_if(m_Entries.begin(), m_Entries.end(), [](const Entry& e) { return e.stopped; }),
                    m_Entries.end());
}

void RoutineHost::Tick(float scaledDt, float realDt) {
    // Routines started during this pass wait for the next frame.
    std::vector<int> ids;
    ids.reserve(m_Entries.size());
    for (const auto& e : m_Entries) {
        if (!e.stopped) ids.push_back(e.id);
    }
    // With ids 3, 4 and 5, if 3 stops 4, entry 4 stays in the list but is skipped, and 5 still
    // gets its step.
    for (int id : ids) {
        auto it = std::find_if(m_Entries.begin(), m_Entries.end(), [id](const Entry& e) { return e.id == id; });
        if (it == m_Entries.end() || it->stopped) continue;
        // Step a moved-out copy: the routine may start routines, which grows the vector.
        Entry tmp{id, it->name, std::move(it->routine)};
        ++m_Running;
        bool alive = StepEntry(tmp, scaledDt, realDt);
        --m_Running;
        it = std::find_if(m_Entries.begin(), m_Entries.end(), [id](const Entry& e) { return e.id == id; });
        if (it == m_Entries.end()) continue;
        if (alive && !it->stopped)
            it->routine = std::move(tmp.routine);
        else
            it->stopped = true;
    }
    Sweep();
}

void RoutineHost::TickAll(float scaledDt, float realDt) {
    auto hosts = Hosts(); // hosts may come and go during the pass
    for (RoutineHost* h : hosts) {
        auto& live = Hosts();
        // The copied list may hold a host destroyed earlier in the pass, so its address is looked
        // up in the live list before it is dereferenced.
        if (std::find(live.begin(), live.end(), h) == live.end()) continue;
        if (!h->IsActiveAndEnabled()) continue;
        h->Tick(scaledDt, realDt);
    }
}

void RoutineHost::OnDestroy() {
    for (auto& e : m_Entries) e.stopped = true;
    Sweep();
}

} // namespace eng
