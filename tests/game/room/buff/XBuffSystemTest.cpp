/*
 * Exercises buffs from their JSON rows down to the attribute values they change. The fixture
 * registers the buff classes, loads the rows into the config singleton and creates one buff system
 * around a bare target, so AddBuff and RemoveBuff can be judged by reading the target's
 * attributes. Two plain tests cover the attribute store alone, without tables or buffs.
 * Singletons, factory registrations and the switch counters outlive a test, so they are reset
 * around each fixture run.
 */
#include "game/room/buff/XBuffSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/SingletonRegistry.h"
#include "framework/assets/VLTextAsset.h"
#include "game/config/XBuffVoCfgMgr.h"
#include "game/room/buff/IXBuffTarget.h"
#include "game/room/buff/XAttrBuff.h"
#include "game/room/buff/XBuffBaseFactroy.h"
#include "game/room/buff/XBuffFactroy.h"
#include "game/room/buff/XBuffFragment.h"
#include "game/room/buff/XBuffManager.h"
#include "game/room/buff/XMonsterAttr.h"

namespace {

using A = XShareAttr;

int g_Enables = 0;
int g_Disables = 0;

// An attribute buff that also counts its switches (buff class 5 in the test table).
class CountingBuff : public XAttrBuff {
protected:
    // Counts first and then calls the base, because the base call is what moves the attribute.
    // Without it the conflict tests would see switches but no change in value.
    void onEnable() override {
        ++g_Enables;
        XAttrBuff::onEnable();
    }
    void onDisable() override {
        ++g_Disables;
        XAttrBuff::onDisable();
    }
};

// Buff rows: 1 Add JinZhuValue +30 (second attribute none); 2 Overlay CritLevelA 900;
// 3 Add ZhiEnTuBao +200 and PinQiong +50; 11/12/13 one conflict group (priorities 1, 5, 3) adding
// 10/50/30 to ZhaoRenYan; 20 a buff class nobody registered; 30 an index out of range.
constexpr const char* BUFFS = R"([
  {"id":1,"factroyID":1,"changeType":0,"priority":0,"conflict":0,"attrType1":101,"attrValue1":30,"attrType2":-1,"attrValue2":0},
  {"id":2,"factroyID":1,"changeType":1,"priority":0,"conflict":0,"attrType1":0,"attrValue1":900,"attrType2":-1,"attrValue2":0},
  {"id":3,"factroyID":1,"changeType":0,"priority":0,"conflict":0,"attrType1":104,"attrValue1":200,"attrType2":105,"attrValue2":50},
  {"id":11,"factroyID":5,"changeType":0,"priority":1,"conflict":7,"attrType1":103,"attrValue1":10,"attrType2":-1,"attrValue2":0},
  {"id":12,"factroyID":5,"changeType":0,"priority":5,"conflict":7,"attrType1":103,"attrValue1":50,"attrType2":-1,"attrValue2":0},
  {"id":13,"factroyID":5,"changeType":0,"priority":3,"conflict":7,"attrType1":103,"attrValue1":30,"attrType2":-1,"attrValue2":0},
  {"id":20,"factroyID":9,"changeType":0,"priority":0,"conflict":0,"attrType1":101,"attrValue1":1,"attrType2":-1,"attrValue2":0},
  {"id":30,"factroyID":1,"changeType":0,"priority":0,"conflict":0,"attrType1":50,"attrValue1":77,"attrType2":-1,"attrValue2":0}
])";

// The smallest thing a buff can act on: it is its own buff target and lends out its attribute
// store. It has to outlive the buff system made for it, since ending a buff writes to attrs again.
struct Target : IXBuffTarget {
    XMonsterAttr attrs;
    IXBuffTarget* BuffTarget() override { return this; }
    XDynamicAttrMgr* AttrMgr() override { return &attrs; }
};

class XBuffSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SingletonRegistry::ResetAll();
        // Factory registrations are static and survive the singleton reset, so they are cleared
        // before the standard classes go in. Class 5 is added on top, for rows 11 to 13.
        XBuffBaseFactroy::Clear();
        XBuffFactroy::Init();
        XBuffBaseFactroy::Register(5, [] { return std::make_unique<CountingBuff>(); });
        VLTextAsset text("tables/10012", BUFFS);
        ASSERT_TRUE(XBuffVoCfgMgr::SP()->Init(&text));
        XBuffManager::SP()->Init();
        system = XBuffManager::CreateBuffSystem(&target);
        // Zeroed last, so that a test counts only its own switches.
        g_Enables = g_Disables = 0;
    }
    // The system goes first, while the target and the singletons it relies on still exist. The
    // manager test arrives here with a null system because it has already destroyed it.
    void TearDown() override {
        XBuffManager::DestroyBuffSystem(system);
        eng::SingletonRegistry::ResetAll();
        XBuffBaseFactroy::Clear();
    }
    int Get(A a) { return target.attrs.GetValue(a); }

    Target target;
    XBuffSystem* system = nullptr;
};

// A value is the sum of a base part and a changeable part. ChangeAttr adds to the second, while
// SetBaseValue and SetBaseFunValue replace one part each.
TEST(XDynamicAttrMgrTest, MonsterDefaultsFallbackAndArithmetic) {
    XMonsterAttr attrs;
    EXPECT_EQ(attrs.GetValue(A::CritLevelA), 604);
    EXPECT_EQ(attrs.GetValue(A::CritLevelB), 427);
    EXPECT_EQ(attrs.GetValue(A::CritLevelC), 100);
    EXPECT_EQ(attrs.GetValue(A::CritLevelD), 48);
    for (int i = 100; i <= 105; ++i) EXPECT_EQ(attrs.GetValue(static_cast<A>(i)), 0) << i;
    EXPECT_EQ(attrs.GetValue(A::Invalid), 0);
    EXPECT_EQ(attrs.GetValue(static_cast<A>(50)), 0);

    attrs.ChangeAttr(A::JinZhuValue, 30);
    attrs.ChangeAttr(A::JinZhuValue, 30);
    EXPECT_EQ(attrs.GetValue(A::JinZhuValue), 60);
    attrs.SetBaseValue(A::JinZhuValue, 5);
    EXPECT_EQ(attrs.GetValue(A::JinZhuValue), 65);
    // Replaces the accumulated 60 instead of adding to it, so the result is 5 - 5 = 0.
    attrs.SetBaseFunValue(A::JinZhuValue, -5);
    EXPECT_EQ(attrs.GetValue(A::JinZhuValue), 0);

    // Invalid writes vanish; other bad indexes share the fallback and never reach a real one.
    attrs.SetBaseValue(A::Invalid, 9);
    attrs.ChangeAttr(A::Invalid, 9);
    EXPECT_EQ(attrs.GetValue(A::Invalid), 0);
    // Index 50 and BuffAttr_End land in the same fallback slot: base 9 plus change 1 gives the 10
    // that index 4 reads below, though nobody wrote to 4.
    attrs.SetBaseValue(static_cast<A>(50), 9);
    attrs.ChangeAttr(A::BuffAttr_End, 1);
    EXPECT_EQ(attrs.GetValue(static_cast<A>(4)), 10);
    EXPECT_EQ(attrs.GetValue(A::Invalid), 10); // reads of -1 see the fallback as well
    EXPECT_EQ(attrs.GetValue(A::CritLevelD), 48);
    EXPECT_EQ(attrs.GetValue(A::PinQiongValue), 0);
}

// The sum is computed when ResultValue is read, which also clears the dirty flag. Reset drops only
// the changeable part, so 7 + 3 = 10 falls back to 7.
TEST(XDynamicAttrTest, ResultIsRefreshedOnlyWhenDirty) {
    XDynamicAttr a;
    a.BaseValue(0);
    EXPECT_FALSE(a.IsDirty()); // same value: nothing
    a.BaseValue(7);
    a.BaseFunValue(3);
    EXPECT_TRUE(a.IsDirty());
    EXPECT_EQ(a.ResultValue(), 10);
    EXPECT_FALSE(a.IsDirty());
    a.Reset();
    EXPECT_EQ(a.BaseFunValue(), 0);
    EXPECT_EQ(a.ResultValue(), 7);
    // 32-bit arithmetic wraps instead of being undefined.
    a.BaseValue(INT32_MAX);
    a.BaseFunValue(1);
    EXPECT_EQ(a.ResultValue(), INT32_MIN);
}

TEST_F(XBuffSystemTest, AddBuffsChangeAttributesAndRemovalRestoresThem) {
    // A change made outside the buff system. Buff 1 brings it to 13 + 30 = 43, and removal must
    // take off just the 30, leaving 13 and not 0.
    target.attrs.ChangeAttr(A::JinZhuValue, 13);
    system->AddBuff(1);
    system->AddBuff(3);
    EXPECT_EQ(Get(A::JinZhuValue), 43);
    EXPECT_EQ(Get(A::ZhiEnTuBaoValue), 200);
    EXPECT_EQ(Get(A::PinQiongValue), 50);
    EXPECT_EQ(Get(A::Invalid), 0); // the "none" second attribute touched nothing

    system->AddBuff(1); // held already: one fragment
    EXPECT_EQ(Get(A::JinZhuValue), 43);
    system->RemoveBuff(1);
    EXPECT_FALSE(system->HasBuff(1));
    EXPECT_EQ(Get(A::JinZhuValue), 13);
    system->RemoveBuff(1); // absent: nothing
    EXPECT_EQ(Get(A::JinZhuValue), 13);
    system->RemoveBuff(3);
    EXPECT_EQ(Get(A::ZhiEnTuBaoValue), 0);
    EXPECT_EQ(Get(A::PinQiongValue), 0);
}

// An overlay replaces the default 604 with 900 where an Add would give 1504. The old base is not
// remembered, so removal leaves 0 and not 604.
TEST_F(XBuffSystemTest, OverlayLeavesTheBaseAtZeroAfterRemoval) {
    system->AddBuff(2);
    EXPECT_EQ(Get(A::CritLevelA), 900);
    system->RemoveBuff(2);
    EXPECT_EQ(Get(A::CritLevelA), 0);

    system->AddBuff(30); // out-of-range index: only the fallback moves
    EXPECT_EQ(Get(static_cast<A>(50)), 77);
    EXPECT_EQ(Get(A::CritLevelB), 427);
}

// Members of a conflict group are all held, but only the one with the highest priority acts on the
// attribute. With 11 and 12 both held the value is 50, not 60.
TEST_F(XBuffSystemTest, OnlyTheHighestPriorityOfAConflictGroupIsEnabled) {
    // The steps build on each other, so their order matters. zhaoRenYan is the attribute value
    // expected after the step, and head is the id of the buff that should then be the enabled one.
    struct Step {
        int buff;
        bool add;
        int zhaoRenYan;
        int head;
    };
    const Step steps[] = {
        {11, true, 10, 11},  // priority 1
        {12, true, 50, 12},  // priority 5 takes over
        {13, true, 50, 12},  // priority 3 stays off
        {12, false, 30, 13}, // the 5 leaves: the 3 comes on
        {11, false, 30, 13}, // a disabled member leaves: nothing changes
    };
    for (const Step& s : steps) {
        if (s.add) {
            system->AddBuff(s.buff);
        } else {
            system->RemoveBuff(s.buff);
        }
        EXPECT_EQ(Get(A::ZhaoRenYanValue), s.zhaoRenYan) << s.buff;
        // Must stop the test when it fails, since the next line dereferences the group.
        ASSERT_NE(system->ConflictGroup(7), nullptr);
        EXPECT_EQ(system->ConflictGroup(7)->CurBuff(), system->GetBuff(s.head)) << s.buff;
    }
    EXPECT_EQ(g_Enables, 3);  // 11, 12, 13
    EXPECT_EQ(g_Disables, 2); // 11 when 12 came, 12 when it left
}

TEST_F(XBuffSystemTest, RemoveAllBuffDisablesOnlyTheEnabledMembers) {
    system->AddBuff(11);
    system->AddBuff(12);
    system->AddBuff(3);
    // Adding 12 has already disabled 11 once, and that switch must not count below.
    g_Disables = 0;
    system->RemoveAllBuff();
    // Only 12 was on. Buff 11 was already off, and buff 3 is of class 1, which does not count its
    // switches.
    EXPECT_EQ(g_Disables, 1);
    EXPECT_EQ(Get(A::ZhaoRenYanValue), 0);
    EXPECT_EQ(Get(A::ZhiEnTuBaoValue), 0);
    EXPECT_FALSE(system->HasBuff(11));
    // The group object stays after its last member has gone; only its member list is empty.
    EXPECT_EQ(system->ConflictGroup(7)->First(), nullptr);
    // The group is usable again.
    system->AddBuff(13);
    EXPECT_EQ(Get(A::ZhaoRenYanValue), 30);
}

// 999 has no row at all, while 20 has a row whose class 9 is not registered. Both must fail before
// anything is stored or applied; buff 20 would otherwise leave JinZhuValue at 1.
TEST_F(XBuffSystemTest, BadBuffsThrowAndLeaveTheSystemUnchanged) {
    EXPECT_THROW(system->AddBuff(999), std::invalid_argument);
    EXPECT_THROW(system->AddBuff(20), std::invalid_argument);
    EXPECT_FALSE(system->HasBuff(999));
    EXPECT_FALSE(system->HasBuff(20));
    EXPECT_EQ(Get(A::JinZhuValue), 0);
}

TEST_F(XBuffSystemTest, ManagerKeepsTheLiveSystemsAndEndsTheirBuffs) {
    // These targets are locals and are gone before TearDown runs, so the test has to destroy both
    // of their systems itself.
    Target t2, t3;
    XBuffSystem* s2 = XBuffManager::CreateBuffSystem(&t2);
    XBuffSystem* s3 = XBuffManager::CreateBuffSystem(&t3);
    ASSERT_EQ(XBuffManager::SP()->BuffSystems().size(), 3u);
    s2->AddBuff(1);
    EXPECT_EQ(t2.attrs.GetValue(A::JinZhuValue), 30);

    // Removal does not keep the order: from {system, s2, s3} the first place is filled by s3,
    // which gives {s3, s2}. Code walking the list must not rely on creation order.
    XBuffManager::DestroyBuffSystem(system); // the last one moves into the freed place
    system = nullptr;
    EXPECT_EQ(XBuffManager::SP()->BuffSystems(), (std::vector<XBuffSystem*>{s3, s2}));
    // Buff 1 is still held here, so destroying the system has to take its 30 off t2 again.
    XBuffManager::DestroyBuffSystem(s2);
    EXPECT_EQ(t2.attrs.GetValue(A::JinZhuValue), 0);
    XBuffManager::DestroyBuffSystem(s3);
    EXPECT_TRUE(XBuffManager::SP()->BuffSystems().empty());

    XBuffVariables* global = XBuffVariables::GlobalBuffVariables();
    global->AddBuffObject("speed", 1);
    // A repeated name is stored as a second entry, not an overwrite. Count becomes 2, yet the
    // lookup finds the earlier value 1.
    global->AddBuffObject("speed", 2);
    ASSERT_NE(global->FindBuffObject("speed"), nullptr);
    EXPECT_EQ(std::any_cast<int>(global->FindBuffObject("speed")->m_Value), 1);
    EXPECT_EQ(global->FindBuffObject("slow"), nullptr);
    EXPECT_EQ(global->Count(), 2u);
}

} // namespace
