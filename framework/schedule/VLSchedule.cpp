/*
 * Keeps each registration in two places that share ownership: a list per target, used to look up a
 * pair, and one run list, walked by Update. Add puts a new registration into both and asks for a
 * sort. Removal only marks a registration and queues it, so nothing leaves the lists while
 * handlers run; RemovalPass then takes it out of both and makes it inert. Adding the same pair
 * before that undoes the mark. The dirty flag, the removal list and its count must change
 * together.
 */
#include "framework/schedule/VLSchedule.h"

#include <algorithm>
#include <stdexcept>

#include "framework/schedule/VLScheduleEntry.h"
#include "framework/schedule/VLScheduleRender.h"
#include "framework/schedule/VLScheduleTimer.h"

namespace {
constexpr size_t TARGET_CAPACITY = 512;
constexpr size_t RUN_CAPACITY = 1024;
constexpr size_t REMOVE_CAPACITY = 32;

// Erasing keeps the order of the remaining items, so the run list needs no new sort after a
// removal.
template <typename T> void EraseFirst(std::vector<T>& v, const T& item) {
    auto it = std::find(v.begin(), v.end(), item);
    if (it != v.end()) v.erase(it);
}
} // namespace

VLSchedule::VLSchedule() {
    m_TargetMap.reserve(TARGET_CAPACITY);
    m_RunList.reserve(RUN_CAPACITY);
    m_RemoveList.reserve(REMOVE_CAPACITY);
}

VLSchedule::~VLSchedule() {
    // Registrations may outlive the scheduler in their holders' hands; leave them inert.
    for (auto& s : m_RunList) s->Destroy();
}

VLSchedule::SchedulePtr VLSchedule::AddScheduleTimer(const VLLoopHandler& handler, const void* target, float interval,
                                                     float delay, int32_t repeat, int32_t priority, bool pasued) {
    return Add(Kind::Timer, handler, target, {interval, delay, repeat, priority, pasued});
}

VLSchedule::SchedulePtr VLSchedule::AddScheduleTimer(const VLLoopHandler& handler, const void* target, float interval,
                                                     int32_t priority, bool pasued) {
    return Add(Kind::Timer, handler, target, {interval, 0.0f, -1, priority, pasued});
}

VLSchedule::SchedulePtr VLSchedule::AddScheduleTimer(const VLLoopHandler& handler, const void* target, float interval,
                                                     bool pasued) {
    return Add(Kind::Timer, handler, target, {interval, 0.0f, -1, DEFAULT_TIMER_PRIORITY, pasued});
}

VLSchedule::SchedulePtr VLSchedule::AddScheduleEntry(const VLLoopHandler& handler, const void* target, int32_t priority,
                                                     bool pasued) {
    // Interval, delay and repeat are only fillers here; Add passes them to timers alone.
    return Add(Kind::Entry, handler, target, {0.0f, 0.0f, -1, priority, pasued});
}

VLSchedule::SchedulePtr VLSchedule::AddScheduleEntry(const VLLoopHandler& handler, const void* target, bool pasued) {
    return Add(Kind::Entry, handler, target, {0.0f, 0.0f, -1, DEFAULT_ENTRY_PRIORITY, pasued});
}

VLSchedule::SchedulePtr VLSchedule::AddScheduleRender(const VLLoopHandler& handler, const void* target, bool pasued) {
    return Add(Kind::Render, handler, target, {0.0f, 0.0f, -1, VLScheduleRender::RENDER_PRIORITY, pasued});
}

VLBasicSchedule* VLSchedule::FindInList(const std::vector<SchedulePtr>& list, const VLLoopHandler& handler) const {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if ((*it)->GetHandler() == handler) return it->get();
    }
    return nullptr;
}

VLSchedule::SchedulePtr VLSchedule::Add(Kind kind, const VLLoopHandler& handler, const void* target, const Params& p) {
    if (!handler) throw std::invalid_argument("VLSchedule: cannot register an empty handler");
    auto [slot, created] = m_TargetMap.try_emplace(target);
    std::vector<SchedulePtr>& list = slot->second;
    if (!created) {
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (!((*it)->GetHandler() == handler)) continue;
            SchedulePtr s = *it;
            if (s->m_IsDirty) {
                // Without leaving the removal list too, the revived registration would still be
                // destroyed by RemovalPass. If a handler removes and re-adds an unpaused entry
                // that the cursor has not reached yet, it still runs in this pass.
                s->m_IsDirty = false;
                EraseFirst(m_RemoveList, s);
                --m_RemoveCount;
            }
            auto* timer = dynamic_cast<VLScheduleTimer*>(s.get());
            if (kind == Kind::Timer && timer) {
                // Compared before ResetTimer receives the new value. An unchanged priority needs
                // no sort, because the id, the other sort key, stays the same.
                if (p.priority != s->m_Priority) m_NeedsSort = true;
                timer->ResetTimer(p.paused, p.interval, p.delay, p.repeat, p.priority);
            } else {
                // Per-frame and render entries keep their priority. A pair re-added under another
                // kind keeps the kind it has and, like an entry, only takes the paused flag.
                s->m_Paused = p.paused;
            }
            return s;
        }
    }
    SchedulePtr s;
    switch (kind) {
    case Kind::Entry:
        s = std::make_shared<VLScheduleEntry>(target, handler, p.priority, p.paused);
        break;
    case Kind::Render:
        s = std::make_shared<VLScheduleRender>(target, handler, p.paused);
        break;
    case Kind::Timer:
        s = std::make_shared<VLScheduleTimer>(this, target, handler, p.interval, p.delay, p.repeat, p.priority,
                                              p.paused);
        break;
    }
    list.push_back(s);
    m_RunList.push_back(s);
    // An entry of priority 100 added by a handler waits at the end of the run list; the next
    // Update sorts it and runs it before those at the default 500.
    m_NeedsSort = true;
    return s;
}

VLSchedule::SchedulePtr VLSchedule::Find(const VLLoopHandler& handler, const void* target) const {
    auto it = m_TargetMap.find(target);
    if (it == m_TargetMap.end()) return nullptr;
    for (auto s = it->second.rbegin(); s != it->second.rend(); ++s) {
        if ((*s)->GetHandler() == handler) return *s;
    }
    return nullptr;
}

void VLSchedule::PauseShcedule(const VLLoopHandler& handler, const void* target) {
    auto it = m_TargetMap.find(target);
    if (it == m_TargetMap.end()) return;
    if (VLBasicSchedule* s = FindInList(it->second, handler); s && !s->m_IsDirty) s->Pasue();
}

void VLSchedule::ResumeShcedule(const VLLoopHandler& handler, const void* target) {
    auto it = m_TargetMap.find(target);
    if (it == m_TargetMap.end()) return;
    if (VLBasicSchedule* s = FindInList(it->second, handler); s && !s->m_IsDirty) s->Resume();
}

// The flag check keeps a registration on the removal list at most once, so m_RemoveCount matches
// the list's length. Outside Update the mark waits for the next pass, and until then Find and
// HasTarget still see the registration.
void VLSchedule::MarkForRemoval(const SchedulePtr& s) {
    if (s->m_IsDirty) return;
    m_RemoveList.push_back(s);
    s->m_IsDirty = true;
    ++m_RemoveCount;
}

void VLSchedule::RemoveSchedule(const VLLoopHandler& handler, const void* target) {
    auto it = m_TargetMap.find(target);
    if (it == m_TargetMap.end()) return;
    for (auto s = it->second.rbegin(); s != it->second.rend(); ++s) {
        if ((*s)->GetHandler() == handler) {
            MarkForRemoval(*s);
            return;
        }
    }
}

void VLSchedule::RemoveAllSchedule(const void* target) {
    auto it = m_TargetMap.find(target);
    if (it == m_TargetMap.end()) return;
    // Marking changes neither the map nor this list, so the iterators stay valid.
    for (auto s = it->second.rbegin(); s != it->second.rend(); ++s) MarkForRemoval(*s);
}

void VLSchedule::Update(float dt) {
    // A nested pass could reach RemovalPass and shrink m_RunList under the outer cursor.
    if (m_Running) throw std::logic_error("VLSchedule::Update called from inside a scheduled handler");
    // A handler that throws ends the pass; the next frame must still be able to run.
    struct RunningGuard {
        bool& flag;
        explicit RunningGuard(bool& f) : flag(f) { flag = true; }
        ~RunningGuard() { flag = false; }
    } guard(m_Running);

    if (m_NeedsSort) {
        // Cleared before the handlers run, so that an add made during the pass can set it again
        // for the next frame.
        m_NeedsSort = false;
        // Descending priority, walked backwards below, so smaller priorities run first. Among equal
        // priorities the older registration (smaller id) runs first, which keeps runs reproducible.
        std::sort(m_RunList.begin(), m_RunList.end(), [](const SchedulePtr& a, const SchedulePtr& b) {
            // Two entries of priority 500 with ids 1 and 2 and a timer of 1000 with id 3 sort to
            // 3, 2, 1 and so run as 1, 2, 3.
            if (a->m_Priority != b->m_Priority) return a->m_Priority > b->m_Priority;
            return a->m_ID > b->m_ID;
        });
    }
    // Handlers may append to the run list (which may reallocate), so the cursor is an index.
    // Appended registrations lie behind it and first run next frame; nothing leaves the list
    // before the removal pass.
    for (size_t i = m_RunList.size(); i-- > 0;) {
        // The raw pointer stays valid even if an append moves the shared pointers, because the
        // list keeps owning the object. The flags are read just before the call, so a handler can
        // still stop one due later in the same pass.
        VLBasicSchedule* s = m_RunList[i].get();
        if (!s->m_Paused && !s->m_IsDirty) s->Update(dt);
    }
    // Not reached when a handler throws; the marks then stay, and the next pass that completes
    // carries out the removals.
    if (m_RemoveCount > 0) RemovalPass();
}

void VLSchedule::RemovalPass() {
    for (size_t i = m_RemoveList.size(); i-- > 0;) {
        SchedulePtr s = m_RemoveList[i];
        auto it = m_TargetMap.find(s->m_Target);
        if (it == m_TargetMap.end()) continue;
        EraseFirst(it->second, s);
        EraseFirst(m_RunList, s);
        // An emptied list is dropped at once, which is what makes HasTarget turn false.
        if (it->second.empty()) m_TargetMap.erase(it);
        // Destroy comes last because it clears m_Target, which the lookup above needs.
        s->Destroy();
    }
    m_RemoveList.clear();
    m_RemoveCount = 0;
}
