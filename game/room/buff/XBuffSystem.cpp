/*
 * Holds the buffs of a target and decides which of them are in force. A buff whose row has a
 * conflict number of 0 or below is enabled as soon as it is added; one with a positive number is
 * enabled only while it heads the group of that number. m_ExistBuffs owns the fragments, and the
 * groups hold plain pointers to them, so both must change together.
 */
#include "game/room/buff/XBuffSystem.h"

#include <algorithm>

#include "game/config/XBuffVo.h"
#include "game/room/buff/XBuffBaseFactroy.h"
#include "game/room/buff/XBuffFragment.h"

XBuffSystem::XBuffSystem(IXBuffTarget* target) : m_Target(target) {}
XBuffSystem::~XBuffSystem() = default;

int32_t XBuffSystem::ConflictOf(const XBuffFragment& f) { return f.BuffVo() ? f.BuffVo()->Conflict() : 0; }

void XBuffSystem::AddBuff(int32_t buffID) {
    if (HasBuff(buffID)) return;
    std::unique_ptr<XBuffFragment> fragment = XBuffBaseFactroy::CreateBuffFragment(buffID);
    XBuffFragment* f = fragment.get();
    m_ExistBuffs.emplace(buffID, std::move(fragment));
    // Set before start(), so that the hooks can reach the system and its target.
    f->buffSystem = this;
    f->start();

    const int32_t conflict = ConflictOf(*f);
    if (conflict <= 0) {
        f->enable();
        return;
    }
    XBuffFragmentList& group = m_ConflictBuffs[conflict];
    group.m_Lists.push_back(f);
    // Stable: among equal priorities the member that came first keeps the head.
    std::stable_sort(group.m_Lists.begin(), group.m_Lists.end(),
                     [](const XBuffFragment* a, const XBuffFragment* b) { return a->Priority() > b->Priority(); });
    // With a current buff of priority 5, adding one of 8 switches over, while adding one of 3 or a
    // second 5 only puts it in the waiting list. The old buff goes off before the new one comes
    // on: in the reverse order, an overlay buff going off would zero the base the new one had just
    // written.
    if (group.First() != group.m_CurBuff) {
        if (group.m_CurBuff) group.m_CurBuff->disable();
        group.m_CurBuff = group.First();
        group.m_CurBuff->enable();
    }
}

void XBuffSystem::RemoveBuff(int32_t buffID) {
    auto it = m_ExistBuffs.find(buffID);
    if (it == m_ExistBuffs.end()) return;
    XBuffFragment* f = it->second.get();
    const int32_t conflict = ConflictOf(*f);
    if (conflict <= 0) {
        f->disable();
    } else if (auto g = m_ConflictBuffs.find(conflict); g != m_ConflictBuffs.end()) {
        XBuffFragmentList& group = g->second;
        group.m_Lists.erase(std::remove(group.m_Lists.begin(), group.m_Lists.end(), f), group.m_Lists.end());
        // A waiting member was not enabled, so it is only unlisted. Removing the current 8 from
        // [8, 5, 3] disables it and enables the 5.
        if (group.m_CurBuff == f) {
            f->disable();
            group.m_CurBuff = group.First();
            if (group.m_CurBuff) group.m_CurBuff->enable();
        }
    }
    f->destroy();
    // Frees the fragment, so f must not be used past this point.
    m_ExistBuffs.erase(buffID);
}

XBuffFragment* XBuffSystem::GetBuff(int32_t buffID) const {
    auto it = m_ExistBuffs.find(buffID);
    return it == m_ExistBuffs.end() ? nullptr : it->second.get();
}

bool XBuffSystem::IsEnabled(const XBuffFragment& f) const {
    const int32_t conflict = ConflictOf(f);
    if (conflict <= 0) return true;
    auto g = m_ConflictBuffs.find(conflict);
    return g != m_ConflictBuffs.end() && g->second.m_CurBuff == &f;
}

void XBuffSystem::RemoveAllBuff() {
    for (auto& [id, fragment] : m_ExistBuffs) {
        // The groups' current pointers stay as they are during the loop, so no waiting member is
        // enabled just to be removed next.
        if (IsEnabled(*fragment)) fragment->disable();
        fragment->destroy();
    }
    m_ExistBuffs.clear();
    for (auto& [key, group] : m_ConflictBuffs) {
        // The emptied groups stay in the map, so ConflictGroup can return a group without members.
        group.m_Lists.clear();
        group.m_CurBuff = nullptr;
    }
}

const XBuffSystem::XBuffFragmentList* XBuffSystem::ConflictGroup(int32_t conflict) const {
    auto g = m_ConflictBuffs.find(conflict);
    return g == m_ConflictBuffs.end() ? nullptr : &g->second;
}
