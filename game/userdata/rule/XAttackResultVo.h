// The outcome of one tap on a seated monster: its critical level and the gold it paid. One record
// per monster is reused by every tap; callers read it at once. Main thread.
#pragma once

#include <cstdint>

enum class XAttackResult : int32_t {
    Attack_CritLvA = 0,
    Attack_CritLvB = 1,
    Attack_CritLvC = 2,
    Attack_CritLvD = 3,
    Attack_Normal = 4,
};

struct XAttackResultVo {
    XAttackResult AttackResult = XAttackResult::Attack_Normal;
    int64_t Gold = 0;
};
