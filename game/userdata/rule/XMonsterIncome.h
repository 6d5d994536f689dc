// Monster income from the player's records: base gold with tokens and add-ons, the gold a
// monster pays when it leaves (where the JinZhu bonus doubles or vanishes), the gold of a tap
// and its critical level. Wraps the arithmetic of XCalculateMonsterGold; the JinZhu roll has its
// own generator seeded from the OS. Static; main thread only.
#pragma once

#include <cstdint>

#include "game/userdata/rule/XAttackResultVo.h"
#include "game/userdata/rule/XCalculateMonsterGold.h"
#include "game/userdata/rule/XMonsterGoldAttr.h"

class XMonsterPo;
class XMonsterVo;

class XMonsterIncome {
public:
    static double BaseGold(const XMonsterPo& monsterPo, const XMonsterVo& monsterVo);
    // attr may be null (a monster settled before the room was built).
    static int64_t MonsterTimeGold(const XMonsterPo& monsterPo, const XMonsterVo& monsterVo, XMonsterGoldAttr* attr);
    static int64_t MonsterTouchGold(const XMonsterPo& monsterPo, const XMonsterVo& monsterVo, int64_t time,
                                    const XMonsterGoldAttr* attr);
    static XAttackResult MonsterTouchJudge(const XMonsterGoldAttr* attr);
    static void SeedJinZhu(int32_t seed);
};
