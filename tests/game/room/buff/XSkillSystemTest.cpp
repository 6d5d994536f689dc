/*
 * Checks how a monster's skills turn into buffs, on itself or on the monsters seated in the
 * classroom. A skill is created from its table row, added to a monster's skill system and run by
 * UseSkill for a given moment, after which the buffs show up in that monster's buff system. The
 * classroom-wide skill also keeps a check in the scheduler, so its effects are read after Frame.
 * It learns who sits where from the fixture's seats, which the tests edit between frames.
 */
#include "game/room/buff/XSkillSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/SingletonRegistry.h"
#include "framework/assets/VLTextAsset.h"
#include "framework/schedule/VLSchedule.h"
#include "game/config/XBuffVoCfgMgr.h"
#include "game/config/XSkillVoCfgMgr.h"
#include "game/room/buff/IXBuffTarget.h"
#include "game/room/buff/IXSkillOwner.h"
#include "game/room/buff/MeiLiSkill.h"
#include "game/room/buff/XBuffBaseFactroy.h"
#include "game/room/buff/XBuffFactroy.h"
#include "game/room/buff/XBuffManager.h"
#include "game/room/buff/XBuffSystem.h"
#include "game/room/buff/XMonsterAttr.h"
#include "game/room/buff/XSkill.h"
#include "game/room/buff/XSkillFactroy.h"

namespace {

// Each row adds to a different attribute, so a value shows which buff arrived: 30 on JinZhuValue,
// 500 on ZhiEnTuBaoValue, 7 on MeiLiValue.
constexpr const char* BUFFS = R"([
  {"id":1,"factroyID":1,"changeType":0,"priority":0,"conflict":0,"attrType1":101,"attrValue1":30,"attrType2":-1,"attrValue2":0},
  {"id":2,"factroyID":1,"changeType":0,"priority":0,"conflict":0,"attrType1":104,"attrValue1":500,"attrType2":-1,"attrValue2":0},
  {"id":3,"factroyID":1,"changeType":0,"priority":0,"conflict":0,"attrType1":102,"attrValue1":7,"attrType2":-1,"attrValue2":0}
])";
// 1 plain at sitting, 2 classroom-wide at sitting, 3 plain at leaving, 4 no buff, 9 unknown class.
constexpr const char* SKILLS = R"([
  {"id":1,"name":"a","factroyID":1,"exeType":0,"buffID":1,"description":""},
  {"id":2,"name":"b","factroyID":2,"exeType":0,"buffID":3,"description":""},
  {"id":3,"name":"c","factroyID":1,"exeType":1,"buffID":2,"description":""},
  {"id":4,"name":"d","factroyID":4,"exeType":0,"buffID":0,"description":""},
  {"id":9,"name":"e","factroyID":42,"exeType":0,"buffID":1,"description":""}
])";

// State ids returned by CurStateID, not the exeType numbers in the skill rows. The classroom skill
// lasts while its owner is in SIT; LIVE is what ends it.
constexpr int SIT = 0;
constexpr int LIVE = 3;

// A monster as buffs and skills see it.
struct Monster : IXBuffTarget, IXSkillOwner {
    // Declared before the buff system so that it is built earlier and still exists when the
    // destructor ends the buffs, which write to it.
    XMonsterAttr attrs;
    XBuffSystem* buffs = XBuffManager::CreateBuffSystem(this);
    XSkillSystem skills{this};
    int state = SIT;
    ~Monster() override { XBuffManager::DestroyBuffSystem(buffs); }
    IXBuffTarget* BuffTarget() override { return this; }
    XDynamicAttrMgr* AttrMgr() override { return &attrs; }
    XBuffSystem* GetBuffSystem() override { return buffs; }
    int CurStateID() const override { return state; }
};

class XSkillSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SingletonRegistry::ResetAll();
        XBuffBaseFactroy::Clear();
        XSkillFactroy::Clear();
        XSkillFactroy::Init();
        XBuffFactroy::Init();
        VLTextAsset buffs("tables/10012", BUFFS);
        VLTextAsset skills("tables/10011", SKILLS);
        ASSERT_TRUE(XBuffVoCfgMgr::SP()->Init(&buffs));
        ASSERT_TRUE(XSkillVoCfgMgr::SP()->Init(&skills));
        // The lambda returns a copy of the seats as they are at the call, so a later Sit or a
        // cleared desk is seen the next time the skill asks.
        MeiLiSkill::SetSeatSource([this] { return seats; });
    }
    void TearDown() override {
        // The seat source captures this fixture and must not outlive it. The monsters follow,
        // before the singletons are reset, because their destructors still go through the buff
        // manager.
        MeiLiSkill::SetSeatSource(nullptr);
        monsters.clear();
        eng::SingletonRegistry::ResetAll();
        XBuffBaseFactroy::Clear();
        XSkillFactroy::Clear();
    }
    // An id of 0 yields a null skill, which AddSkill leaves out. The returned pointer is not
    // owning, but stays valid as the vector grows, because each monster has its own allocation.
    Monster* Spawn(int skillID) {
        monsters.push_back(std::make_unique<Monster>());
        Monster* m = monsters.back().get();
        m->skills.AddSkill(XSkillFactroy::Create(skillID));
        return m;
    }
    void Sit(int desk, Monster* m) {
        seats[static_cast<size_t>(desk)].hasDesk = true;
        seats[static_cast<size_t>(desk)].monster = m;
    }
    // Advances only the scheduler, by 0.1 seconds; nothing else in the world moves.
    static void Frame() { VLSchedule::SP()->Update(0.1f); }

    MeiLiSkill::Seats seats{};
    std::vector<std::unique_ptr<Monster>> monsters;
};

// Zero and negative ids mean no skill and give null. A positive id must resolve: 404 has no row
// and 9 names the unregistered class 42, so both throw.
TEST_F(XSkillSystemTest, FactoryMakesTheRegisteredClassesAndRejectsUnknownRows) {
    EXPECT_EQ(XSkillFactroy::Create(0), nullptr);
    EXPECT_EQ(XSkillFactroy::Create(-3), nullptr);
    auto plain = XSkillFactroy::Create(1);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<MeiLiSkill*>(plain.get()), nullptr);
    EXPECT_NE(dynamic_cast<MeiLiSkill*>(XSkillFactroy::Create(2).get()), nullptr);
    EXPECT_NE(XSkillFactroy::Create(4), nullptr); // class 4 is a plain skill
    EXPECT_THROW(XSkillFactroy::Create(404), std::invalid_argument);
    EXPECT_THROW(XSkillFactroy::Create(9), std::invalid_argument);

    Monster* none = Spawn(0); // a monster without a skill gets an empty system
    EXPECT_TRUE(none->skills.Skills().empty());
}

TEST_F(XSkillSystemTest, UseSkillRunsOnlyTheSkillsOfThatMoment) {
    Monster* m = Spawn(1);
    m->skills.AddSkill(XSkillFactroy::Create(3));
    m->skills.AddSkill(XSkillFactroy::Create(4));
    ASSERT_EQ(m->skills.Skills().size(), 3u);
    EXPECT_EQ(m->skills.Skills()[0]->Monster(), m);

    // Skills 1 and 4 belong to this moment and 3 does not. Skill 4 carries buff id 0 and so adds
    // nothing, which leaves only buff 1.
    m->skills.UseSkill(XMonsterSkillType::SitExe);
    EXPECT_TRUE(m->buffs->HasBuff(1));
    EXPECT_FALSE(m->buffs->HasBuff(2));
    EXPECT_EQ(m->attrs.GetValue(XShareAttr::JinZhuValue), 30);
    m->skills.UseSkill(XMonsterSkillType::LiveExe);
    EXPECT_EQ(m->attrs.GetValue(XShareAttr::ZhiEnTuBaoValue), 500);

    m->skills.Skills()[0]->UnExecute();
    EXPECT_FALSE(m->buffs->HasBuff(1));
}

TEST_F(XSkillSystemTest, ClassroomSkillReachesEverySeatedMonsterWhileItsOwnerSits) {
    Monster* owner = Spawn(2);
    Monster* m0 = Spawn(0);
    Monster* m2 = Spawn(0);
    Monster* m5 = Spawn(0);
    Monster* late = Spawn(0);
    Sit(0, m0);
    Sit(1, owner);
    Sit(2, m2);
    Sit(5, m5);
    seats[3].hasDesk = true; // empty desk
    // The owner sits at desk 1 and gets the buff too. Monsters not at a desk, such as late, are
    // passed over.
    owner->skills.UseSkill(XMonsterSkillType::SitExe);
    Frame();
    for (Monster* m : {owner, m0, m2, m5}) EXPECT_TRUE(m->buffs->HasBuff(3));
    EXPECT_EQ(m0->attrs.GetValue(XShareAttr::MeiLiValue), 7);
    EXPECT_FALSE(late->buffs->HasBuff(3));

    // The running skill looks at the seats again on later frames, so a newcomer is reached without
    // another UseSkill.
    Sit(3, late);
    Frame();
    EXPECT_TRUE(late->buffs->HasBuff(3));

    // A monster that leaves its desk keeps the buff; one destroyed meanwhile is simply gone.
    seats[5].monster = nullptr;
    Frame();
    EXPECT_TRUE(m5->buffs->HasBuff(3));
    // A tracked monster destroyed in the same frame as its owner starts leaving.
    seats[2].monster = nullptr;
    // Index 2 follows the order of the Spawn calls. The seat is emptied first so that it does not
    // keep a pointer to a destroyed monster.
    monsters.erase(monsters.begin() + 2); // m2
    // The skill notices the new state at its next check, so the buffs come off in the following
    // Frame and not here.
    owner->state = LIVE;
    Frame();
    for (Monster* m : {owner, m0, late}) EXPECT_FALSE(m->buffs->HasBuff(3));
    // m5 had left its desk in an earlier frame, so the end of the skill no longer takes the buff
    // from it.
    EXPECT_TRUE(m5->buffs->HasBuff(3));
    auto* skill = dynamic_cast<MeiLiSkill*>(owner->skills.Skills()[0].get());
    ASSERT_NE(skill, nullptr);
    EXPECT_FALSE(skill->IsRunning());
    Frame(); // the check has left the scheduler
    EXPECT_FALSE(VLSchedule::SP()->HasTarget(skill));

    // Back to sitting: nothing runs again until the skill is executed again.
    owner->state = SIT;
    Frame();
    EXPECT_FALSE(m0->buffs->HasBuff(3));
}

TEST_F(XSkillSystemTest, ClassroomSkillOfAMonsterDestroyedWhileRunningStops) {
    Monster* owner = Spawn(2);
    Sit(0, owner);
    owner->skills.UseSkill(XMonsterSkillType::SitExe);
    // Taken before the monsters are destroyed. Afterwards the pointer is dangling and serves only
    // as a key for the scheduler lookup; it must not be dereferenced.
    auto* skill = owner->skills.Skills()[0].get();
    monsters.clear(); // the skill system ends its skills with it
    Frame();
    Frame();
    EXPECT_FALSE(VLSchedule::SP()->HasTarget(skill));
}

} // namespace
