// A monster's attribute set: the default crit-level weights (A 604, B 427, C 100, D 48) and six
// buff values at 0. Created with and owned by the monster's per-desk data holder; the monster
// and its buffs reach it through the monster's AttrMgr. Main thread only.
#pragma once

#include "game/room/buff/XDynamicAttrMgr.h"
#include "game/userdata/rule/XMonsterGoldAttr.h"

class XMonsterAttr : public XDynamicAttrMgr {
public:
    static constexpr int32_t CRIT_A = 604;
    static constexpr int32_t CRIT_B = 427;
    static constexpr int32_t CRIT_C = 100;
    static constexpr int32_t CRIT_D = 48;

    XMonsterAttr();

    // The income view of these attributes, what a tap and a lesson end read (the room and the
    // balance simulator fill the monster's computing record through this one copy).
    void CopyTo(XMonsterGoldAttr& gold);
};
