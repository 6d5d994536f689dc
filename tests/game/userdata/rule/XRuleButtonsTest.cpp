/*
 * Checks the rules that choose a furniture item's button and the two teacher buttons. The rules
 * are run anew on the same table entry after gold, prestige or ownership changes, so the expected
 * answers follow one player through a purchase. The steps build on each other and cannot be
 * reordered.
 */
#include "game/userdata/cmd/EconomyFixture.h"

#include "game/userdata/rule/XRuleButtons.h"

using XRuleFurnitureItemButtonTest = EconomyFixture;
using XRuleTeacherInfoUpgradeButtonTest = EconomyFixture;

TEST_F(XRuleFurnitureItemButtonTest, StatesInOrder) {
    const XFurnitureVo& vo = *XFurnitureVoCfgMgr::SP()->GetConfig(10101001); // 1000 gold, no prestige needed
    using E = XFurniturePanelItemButtonEnum;
    auto check = [&](E state, bool pressable) {
        XButtonState b = XRuleFurnitureItemButton::Execute(vo);
        EXPECT_EQ(b.State, state);
        EXPECT_EQ(b.Pressable, pressable);
    };
    // The price is 1000, so 899 and 900 straddle nine tenths of it, where the video offer starts.
    SetGold(899);
    check(E::Buy, false);
    EXPECT_FALSE(XRuleFurnitureUpgrade::Execute(vo));
    SetGold(900);
    check(E::Video, true);
    EXPECT_TRUE(XRuleFurnitureUpgrade::Execute(vo));
    SetGold(1000);
    check(E::Buy, true);
    Send(XEvent::UD_FurnitureUnLock, VLArgs::Of(10101001, false));
    check(E::Use, true);
    EXPECT_FALSE(XRuleFurnitureUpgrade::Execute(vo));
    Send(XEvent::UD_FurnitureChange, VLArgs::Of(10101001));
    check(E::Useing, true);
}

TEST_F(XRuleTeacherInfoUpgradeButtonTest, TeacherButtonsFollowTheUpgradeRecord) {
    const XTeacherVo& vo = *XTeacherVoCfgMgr::SP()->GetConfig(20005); // 10 gold, 100 prestige, 3 fragments
    // The reward button turns on between 99 and 100 gold, well above the price of 10.
    SetGold(100);
    EXPECT_TRUE(XRuleTeacherInfoRewardButton::Execute(vo));
    SetGold(99);
    EXPECT_FALSE(XRuleTeacherInfoRewardButton::Execute(vo));
    EXPECT_FALSE(XRuleTeacherInfoUpgradeButton::Execute(vo)); // not owned
    XMainDataMgr::SP()->UnLockTeacher(20005);
    Main().CalculateTeacherFragment(20005, 3);
    EXPECT_FALSE(XRuleTeacherInfoUpgradeButton::Execute(vo)); // prestige short
    Main().CalculatePrestige(100);
    EXPECT_TRUE(XRuleTeacherInfoUpgradeButton::Execute(vo));
}
