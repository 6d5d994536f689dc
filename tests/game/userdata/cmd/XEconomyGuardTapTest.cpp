// The tap-gold bonus attributes of a monster, reached through a real pointer tap in the room:
// each used to survive a one-line change with every test green.
#include "game/room/monster/MonsterFixture.h"

#include "game/config/XMonsterVoCfgMgr.h"
#include "game/userdata/rule/XCalculateMonsterGold.h"
#include "game/userdata/rule/XRandomManager.h"

namespace {

class XEconomyGuardTapTest : public MonsterFixture {};

TEST_F(XEconomyGuardTapTest, BothTapBonusAttributesRaiseTheGoldOfARealTap) {
    XRandomManager::Seed(1, 2, 3); // crit draws that are not 0, so every tap is normal
    XMonster* m = SeatedMonster(LONG_MONSTER, DESK, 0);
    Frames(1);
    for (XShareAttr crit :
         {XShareAttr::CritLevelA, XShareAttr::CritLevelB, XShareAttr::CritLevelC, XShareAttr::CritLevelD})
        m->AttrMgr()->SetBaseValue(crit, 0);
    const auto data = m->MonsterCData();
    const double base = XCalculateMonsterGold::BaseGold(*data->MonsterPo(), *data->MonsterVo());
    ASSERT_GT(base, 0.0);
    const double studyTime = data->MonsterVo()->Time();
    ASSERT_GE(studyTime, 1500) << "five normal taps of 300 s fit in the study time";
    // Bonus in 1/10000: their sum counts, and a negative sum counts as none.
    struct Case {
        int32_t zhiEnTuBao, pinQiong;
        float bonus;
    } cases[] = {{0, 0, 0.0f}, {3000, 0, 0.3f}, {0, 2000, 0.2f}, {4000, 1000, 0.5f}, {3000, -5000, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zhiEnTuBao << " + " << c.pinQiong);
        m->AttrMgr()->SetBaseValue(XShareAttr::ZhiEnTuBaoValue, c.zhiEnTuBao);
        m->AttrMgr()->SetBaseValue(XShareAttr::PinQiongValue, c.pinQiong);
        Frames(7); // past the tap interval
        const int64_t before = Room().GetFurniturePo(DESK)->Gold();
        TapWorld(TapPoint(m));
        const auto expected = static_cast<int64_t>(base * double(1.6f) * double(c.bonus + 1.0f) * 300.0 / studyTime);
        EXPECT_EQ(data->LastAttack().AttackResult, XAttackResult::Attack_Normal);
        EXPECT_EQ(Room().GetFurniturePo(DESK)->Gold() - before, expected);
    }
}

} // namespace
