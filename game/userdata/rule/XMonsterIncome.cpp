#include "game/userdata/rule/XMonsterIncome.h"

#include <optional>

#include "engine/core/Random.h"
#include "game/config/XMonsterVo.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/rule/XRandomManager.h"

namespace {
std::optional<eng::Random> g_JinZhu;
eng::Random& JinZhu() {
    if (!g_JinZhu) g_JinZhu.emplace(eng::Random::CryptoSeed());
    return *g_JinZhu;
}
} // namespace

void XMonsterIncome::SeedJinZhu(int32_t seed) { g_JinZhu.emplace(seed); }

double XMonsterIncome::BaseGold(const XMonsterPo& monsterPo, const XMonsterVo& monsterVo) {
    XCalculateMonsterGold::Base b;
    b.tokenNum = monsterPo.TokenNum();
    b.gold = monsterVo.Gold();
    b.monsterTeacbookBuff = monsterPo.TeacbookIncomeBuff();
    XMainUD* ud = XMainDataMgr::MainUD();
    if (ud && ud->GlobalAttributes()) {
        b.furnitureIncomeBuff = ud->GlobalAttributes()->FurnitureIncomeBuff();
        b.playerTeacbookBuff = ud->GlobalAttributes()->TeacbookIncomeBuff();
    }
    return XCalculateMonsterGold::BaseGold(b);
}

int64_t XMonsterIncome::MonsterTimeGold(const XMonsterPo& monsterPo, const XMonsterVo& monsterVo,
                                        XMonsterGoldAttr* attr) {
    float buff = 0.0f;
    if (attr) {
        // The roll changes the value before the payout reads it: it doubles or falls to zero.
        int32_t v = attr->JinZhuValue;
        attr->JinZhuValue += JinZhu().Range(0, 10000) < attr->JinZhuRate ? v : -v;
        buff = XCalculateMonsterGold::TimeBuff(attr->JinZhuValue, attr->ZhaoRenYanValue);
    }
    return XCalculateMonsterGold::TimeGold(BaseGold(monsterPo, monsterVo), buff);
}

int64_t XMonsterIncome::MonsterTouchGold(const XMonsterPo& monsterPo, const XMonsterVo& monsterVo, int64_t time,
                                         const XMonsterGoldAttr* attr) {
    float buff = attr ? XCalculateMonsterGold::TouchBuff(attr->ZhiEnTuBaoValue, attr->PinQiongValue) : 0.0f;
    return XCalculateMonsterGold::TouchGold(BaseGold(monsterPo, monsterVo), buff, time, monsterVo.Time());
}

XAttackResult XMonsterIncome::MonsterTouchJudge(const XMonsterGoldAttr* attr) {
    std::array<int32_t, 4> rates{};
    if (attr) rates = attr->CritLevel;
    return XCalculateMonsterGold::TouchJudge(rates, XRandomManager::CritRate());
}
