// The dynamic attributes of one seated monster that its income depends on (units of 1/10000):
// critical chances per level, the JinZhu payout bonus and its doubling chance, and the time- and
// tap-gold bonuses. The buffs and skills of the room write them; the monster's computing record
// owns them. Main thread only.
#pragma once

#include <array>
#include <cstdint>

struct XMonsterGoldAttr {
    std::array<int32_t, 4> CritLevel{}; // A, B, C, D
    int32_t JinZhuRate = 0;
    int32_t JinZhuValue = 0;
    int32_t ZhaoRenYanValue = 0;
    int32_t ZhiEnTuBaoValue = 0;
    int32_t PinQiongValue = 0;
};
