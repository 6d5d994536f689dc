// Monster income arithmetic: the base gold of a monster kind, the gold it pays when it leaves,
// the gold of a tap for skipped study time, the critical level of a tap, the reward panel's
// accumulated gold and token drops. The order of single- and double-precision steps is part of
// the game's balance and is kept exactly. The value overloads are pure (any thread); the record
// overloads read the player's add-ons and draw from the JinZhu generator (main thread only).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "game/userdata/rule/XAttackResultVo.h"
#include "game/userdata/rule/XMonsterGoldAttr.h"

class XMonsterPo;
class XMonsterVo;

class XCalculateMonsterGold {
public:
    struct Base {
        int32_t tokenNum = 0;
        int64_t gold = 0;                // the monster's configured Gold
        int64_t furnitureIncomeBuff = 0; // player-wide
        int64_t monsterTeacbookBuff = 0; // this monster kind's textbook add-on
        int64_t playerTeacbookBuff = 0;  // player-wide textbook add-on
    };
    // (1 + 0.05 * tokens) * Gold + furniture add-on + textbook add-ons, in single precision.
    static double BaseGold(const Base& b);

    // Time-gold bonus: max(JinZhu + ZhaoRenYan, 0) / 10000 (0 without attributes).
    static float TimeBuff(int32_t jinZhuValue, int32_t zhaoRenYanValue);
    // Tap-gold bonus: max(ZhiEnTuBao + PinQiong, 0) / 10000.
    static float TouchBuff(int32_t zhiEnTuBaoValue, int32_t pinQiongValue);

    static int64_t TimeGold(double base, float timeBuff);
    // Gold for `time` seconds skipped of a `studyTime`-second lesson.
    static int64_t TouchGold(double base, float touchBuff, int64_t time, int32_t studyTime);

    // Critical level for a draw r in [0, 10000) against the four rates (negative rates count 0).
    static XAttackResult TouchJudge(const std::array<int32_t, 4>& critRates, int32_t r);
    static float Multiplier(XAttackResult result);
    // Study seconds one tap is worth: (multiplier + education flag) * ClickTime.
    static int64_t TapTime(XAttackResult result, int32_t educationVideoReward);

    // The reward panel's gold for `time` seconds.
    static int64_t AdditionalGold(int64_t teacbookIncomeBuff, int64_t furnitureIncomeBuff, int64_t time);

    // Index of the first entry whose running weight sum exceeds r, or -1 (no drop).
    static int TokenPick(std::span<const int32_t> weights, int32_t r);

    static float CalculateAttackBuffG() { return 1.0f; }

    // From the records: the player's add-ons come from the main data.
    static double BaseGold(const XMonsterPo& monsterPo, const XMonsterVo& monsterVo);
    // attr may be null (a monster settled before the room was built). With attributes, the
    // JinZhu value first doubles or falls to zero, and the payout uses the changed value.
    static int64_t MonsterTimeGold(const XMonsterPo& monsterPo, const XMonsterVo& monsterVo, XMonsterGoldAttr* attr);
    static int64_t MonsterTouchGold(const XMonsterPo& monsterPo, const XMonsterVo& monsterVo, int64_t time,
                                    const XMonsterGoldAttr* attr);
    static XAttackResult MonsterTouchJudge(const XMonsterGoldAttr* attr);
    static void SeedJinZhu(int32_t seed);
};
