/*
 * Turns monster, player and configuration numbers into gold payouts, critical levels and study
 * seconds. The record overloads gather their inputs from the monster, its configuration and the
 * main data, then hand them to the value overloads, which do the arithmetic. Base gold feeds both
 * the leaving payout and the tap payout; each applies its own bonus and truncates at the end. The
 * JinZhu generator is shared by all leaving payouts, and a roll changes the attributes passed in.
 */
#include "game/userdata/rule/XCalculateMonsterGold.h"

#include <algorithm>

#include <optional>

#include "engine/core/Random.h"
#include "game/config/XMonsterVo.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/rule/XDefine.h"
#include "game/userdata/rule/XRandomManager.h"

double XCalculateMonsterGold::BaseGold(const Base& b) {
    // The two textbook add-ons are summed as 64-bit integers before the float conversion.
    float tokens = 1.0f + 0.05f * static_cast<float>(b.tokenNum);
    // Tokens scale the configured gold alone, while the add-ons are flat. With 2 tokens, 100 gold
    // and add-ons of 30 in total, the result is about 1.1 * 100 + 30 = 140. Beyond 16777216 a
    // float can no longer hold each whole number, so widening the type would change large payouts.
    float base = tokens * static_cast<float>(b.gold) + static_cast<float>(b.furnitureIncomeBuff) +
                 static_cast<float>(b.monsterTeacbookBuff + b.playerTeacbookBuff);
    return static_cast<double>(base);
}

float XCalculateMonsterGold::TimeBuff(int32_t jinZhuValue, int32_t zhaoRenYanValue) {
    // The clamp is on the sum, so a negative value can cancel the other's bonus but can't push the
    // payout below the base. Values 1500 and -500 give 0.1.
    return static_cast<float>(std::max(jinZhuValue + zhaoRenYanValue, 0)) / XDefine::CONFIG_RATE_BASE;
}

float XCalculateMonsterGold::TouchBuff(int32_t zhiEnTuBaoValue, int32_t pinQiongValue) {
    return static_cast<float>(std::max(zhiEnTuBaoValue + pinQiongValue, 0)) / XDefine::CONFIG_RATE_BASE;
}

int64_t XCalculateMonsterGold::TimeGold(double base, float timeBuff) {
    return static_cast<int64_t>(base * static_cast<double>(timeBuff + 1.0f) + 0.0);
}

int64_t XCalculateMonsterGold::TouchGold(double base, float touchBuff, int64_t time, int32_t studyTime) {
    // A lesson of zero length would divide by zero, and the infinite or NaN quotient can't be
    // converted to an integer.
    if (studyTime == 0) return 0;
    // Left to right in double precision; 1.6 is the single-precision constant widened.
    return static_cast<int64_t>(base * static_cast<double>(1.6f) * static_cast<double>(touchBuff + 1.0f) *
                                static_cast<double>(time) / static_cast<double>(studyTime));
}

XAttackResult XCalculateMonsterGold::TouchJudge(const std::array<int32_t, 4>& critRates, int32_t r) {
    int64_t sum = 0;
    // The rates are stacked end to end: with 500 and 300 first, a draw of 600 passes 500 and stops
    // at 800, giving index 1. The index is cast straight to the enum, so the order of the rates
    // must match the enum's values.
    for (int i = 0; i < 4; ++i) {
        sum += std::max(critRates[static_cast<size_t>(i)], 0);
        if (sum >= r) return static_cast<XAttackResult>(i);
    }
    return XAttackResult::Attack_Normal;
}

float XCalculateMonsterGold::Multiplier(XAttackResult result) {
    switch (result) {
    case XAttackResult::Attack_CritLvA:
        return 2.0f;
    case XAttackResult::Attack_CritLvB:
        return 3.0f;
    case XAttackResult::Attack_CritLvC:
        return 5.0f;
    case XAttackResult::Attack_CritLvD:
        return 10.0f;
    default:
        return 1.0f;
    }
}

int64_t XCalculateMonsterGold::TapTime(XAttackResult result, int32_t educationVideoReward) {
    // The reward is added to the multiplier, not multiplied by it: CritLvB with a reward of 1
    // gives (3 + 1) * 300 = 1200 seconds.
    float t = (Multiplier(result) + static_cast<float>(educationVideoReward)) * static_cast<float>(XDefine::ClickTime);
    return static_cast<int64_t>(t);
}

int64_t XCalculateMonsterGold::AdditionalGold(int64_t teacbookIncomeBuff, int64_t furnitureIncomeBuff, int64_t time) {
    // With no add-ons this pays 600 gold per 180 seconds. A textbook add-on counts for a tenth of
    // its value and a furniture add-on in full, so 300 and 0 over 180 seconds give 630.
    float v = (static_cast<float>(teacbookIncomeBuff) * 0.1f + static_cast<float>(furnitureIncomeBuff + 600)) / 180.0f *
              static_cast<float>(time);
    return static_cast<int64_t>(v);
}

int XCalculateMonsterGold::TokenPick(std::span<const int32_t> weights, int32_t r) {
    int64_t sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        // The comparison is strict because draws count from 0: weights 10 and 20 map 0 to 9 onto
        // index 0, 10 to 29 onto index 1, and 30 or more onto no drop.
        if (sum > r) return static_cast<int>(i);
    }
    return -1;
}

namespace {
std::optional<eng::Random> g_JinZhu;
eng::Random& JinZhu() {
    // Seeded on first use unless SeedJinZhu has already put a generator here.
    if (!g_JinZhu) g_JinZhu.emplace(eng::Random::CryptoSeed());
    return *g_JinZhu;
}
} // namespace

// Replaces any running generator, so the sequence restarts from the given seed.
void XCalculateMonsterGold::SeedJinZhu(int32_t seed) { g_JinZhu.emplace(seed); }

double XCalculateMonsterGold::BaseGold(const XMonsterPo& monsterPo, const XMonsterVo& monsterVo) {
    Base b;
    b.tokenNum = monsterPo.TokenNum();
    b.gold = monsterVo.Gold();
    b.monsterTeacbookBuff = monsterPo.TeacbookIncomeBuff();
    XMainUD* ud = XMainDataMgr::MainUD();
    // Before the main data or its attributes exist, the player-wide add-ons keep their zero
    // defaults.
    if (ud && ud->GlobalAttributes()) {
        b.furnitureIncomeBuff = ud->GlobalAttributes()->FurnitureIncomeBuff();
        b.playerTeacbookBuff = ud->GlobalAttributes()->TeacbookIncomeBuff();
    }
    return BaseGold(b);
}

int64_t XCalculateMonsterGold::MonsterTimeGold(const XMonsterPo& monsterPo, const XMonsterVo& monsterVo,
                                               XMonsterGoldAttr* attr) {
    float buff = 0.0f;
    if (attr) {
        // The roll changes the value before the payout reads it: it doubles or falls to zero.
        int32_t v = attr->JinZhuValue;
        // The result stays in attr, so another call on the same attributes rolls from the changed
        // value; once it has fallen to zero it remains zero.
        attr->JinZhuValue += JinZhu().Range(0, 10000) < attr->JinZhuRate ? v : -v;
        buff = TimeBuff(attr->JinZhuValue, attr->ZhaoRenYanValue);
    }
    return TimeGold(BaseGold(monsterPo, monsterVo), buff);
}

int64_t XCalculateMonsterGold::MonsterTouchGold(const XMonsterPo& monsterPo, const XMonsterVo& monsterVo, int64_t time,
                                                const XMonsterGoldAttr* attr) {
    float buff = attr ? TouchBuff(attr->ZhiEnTuBaoValue, attr->PinQiongValue) : 0.0f;
    return TouchGold(BaseGold(monsterPo, monsterVo), buff, time, monsterVo.Time());
}

XAttackResult XCalculateMonsterGold::MonsterTouchJudge(const XMonsterGoldAttr* attr) {
    std::array<int32_t, 4> rates{};
    if (attr) rates = attr->CritLevel;
    return TouchJudge(rates, XRandomManager::CritRate());
}
