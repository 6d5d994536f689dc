// The buffs of one target: one fragment per buff id, and conflict groups in which only the
// member of highest priority is enabled. Created and destroyed through XBuffManager, living
// exactly as long as its target. Owns its fragments. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "game/room/buff/XBuffVariables.h"

class IXBuffTarget;
class XBuffFragment;

class XBuffSystem {
public:
    // One conflict group: members sorted by priority, highest first; only the head is enabled.
    class XBuffFragmentList {
    public:
        XBuffFragmentList() { m_Lists.reserve(3); }
        XBuffFragment* First() const { return m_Lists.empty() ? nullptr : m_Lists.front(); }
        XBuffFragment* CurBuff() const { return m_CurBuff; }
        const std::vector<XBuffFragment*>& Members() const { return m_Lists; }

    private:
        friend class XBuffSystem;
        std::vector<XBuffFragment*> m_Lists;
        XBuffFragment* m_CurBuff = nullptr;
    };

    explicit XBuffSystem(IXBuffTarget* target);
    ~XBuffSystem();
    XBuffSystem(const XBuffSystem&) = delete;
    XBuffSystem& operator=(const XBuffSystem&) = delete;

    // Nothing when the buff is held already. An id the buff table lacks, or a row whose buff
    // class has no creator, throws std::invalid_argument and leaves the system unchanged.
    void AddBuff(int32_t buffID);
    // Nothing when the buff is not held.
    void RemoveBuff(int32_t buffID);
    XBuffFragment* GetBuff(int32_t buffID) const;
    bool HasBuff(int32_t buffID) const { return m_ExistBuffs.count(buffID) != 0; }
    void RemoveAllBuff();
    // Clears the conflict groups themselves (the manager does this when the system ends).
    void ClearConflictBuffs() { m_ConflictBuffs.clear(); }

    XBuffVariables& BuffVariables() { return m_BuffVariables; }
    IXBuffTarget* Target() const { return m_Target; }
    const XBuffFragmentList* ConflictGroup(int32_t conflict) const;

private:
    static int32_t ConflictOf(const XBuffFragment& f);
    bool IsEnabled(const XBuffFragment& f) const;

    IXBuffTarget* m_Target;
    XBuffVariables m_BuffVariables;
    std::map<int32_t, std::unique_ptr<XBuffFragment>> m_ExistBuffs;
    std::map<int32_t, XBuffFragmentList> m_ConflictBuffs;
};
