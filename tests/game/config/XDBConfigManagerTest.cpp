/*
 * Checks that the registry leads from a table id to the right manager and that a record read from
 * JSON fills its members. The fixture runs XDBConfigManager::Init before each test. One test
 * compares the registered ids with a fixed set; the other goes through a list of cases, loads each
 * table's fixture through the manager the registry returns, and then reads the rows back through
 * the manager's own singleton. Since both routes must reach the same object, a wrong registration
 * shows up there as well.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/core/SingletonRegistry.h"
#include "game/config/ConfigTestSupport.h"
#include "game/config/XBuffVoCfgMgr.h"
#include "game/config/XDBConfigDefine.h"
#include "game/config/XDBConfigManager.h"
#include "game/config/XFalseMonsterVoCfgMgr.h"
#include "game/config/XFalseTeackerVoCfgMgr.h"
#include "game/config/XFurnitureVoCfgMgr.h"
#include "game/config/XGuideVoCfgMgr.h"
#include "game/config/XHelperVoCfgMgr.h"
#include "game/config/XMarketSlotVoCfgMgr.h"
#include "game/config/XMarketVoCfgMgr.h"
#include "game/config/XMaterialVoCfgMgr.h"
#include "game/config/XMonsterVoCfgMgr.h"
#include "game/config/XSchoolLevelVoCfgMgr.h"
#include "game/config/XSkillVoCfgMgr.h"
#include "game/config/XTeacbookMergeVoCfgMgr.h"
#include "game/config/XTeacbookVoCfgMgr.h"
#include "game/config/XTeacherVoCfgMgr.h"
#include "game/config/XTokenVoCfgMgr.h"
#include "game/config/XWorkTaskVoCfgMgr.h"

namespace {

class XDBConfigManagerTest : public ::testing::Test {
protected:
    void SetUp() override { XDBConfigManager::Init(); }
    // The registry is cleared while the singleton managers it hands out still exist; ResetAll then
    // drops them, so the rows of one test do not reach the next.
    void TearDown() override {
        XDBConfigManager::Clear();
        eng::SingletonRegistry::ResetAll();
    }
};

// Guards against a table left out, added without being expected here, or tied to another table's
// manager.
TEST_F(XDBConfigManagerTest, RegistersEverySeventeenTablesToItsOwnManager) {
    // Fifteen ids from 10001 to 10015 plus 11001 and 11004 make 17. A new table has to be added
    // here, and it needs a case in the test below to have its members checked.
    const std::set<int> expected = {10001, 10002, 10003, 10004, 10005, 10006, 10007, 10008, 10009,
                                    10010, 10011, 10012, 10013, 10014, 10015, 11001, 11004};
    std::set<int> ids;
    std::set<IConfigManager*> managers;
    for (const auto& [id, get] : XDBConfigManager::Registry()) {
        ids.insert(id);
        // Managers are collected as pointers in a set, so two ids that share one manager would
        // give 16 entries instead of 17.
        managers.insert(XDBConfigManager::GetConfig(id));
    }
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(managers.size(), expected.size());
    // 10016 is just past the main range and shows that an unknown id yields null.
    EXPECT_EQ(XDBConfigManager::GetConfig(10016), nullptr);
    // The set comparison would still pass if two managers were swapped; these two lines pin two
    // ids to the very object they must return.
    EXPECT_EQ(XDBConfigManager::GetConfig(XDBConfigDefine::XDBConfigID_Guide), XGuideVoCfgMgr::SP());
    EXPECT_EQ(XDBConfigManager::GetConfig(XDBConfigDefine::XDBConfigID_FalseTeacher), XFalseTeackerVoCfgMgr::SP());
}

// Each fixture row sets every member to a value other than its default (64-bit ones beyond 32
// bits), so a member missing from a record's field table shows up as a failed check.
TEST_F(XDBConfigManagerTest, EveryRecordTypeMapsEveryMember) {
    // One case per table: check runs after the table has been loaded and reads back known rows. It
    // returns void, as the ASSERT macros require, and a failed ASSERT leaves just that check, so
    // later tables are still tested.
    struct Case {
        int table;
        std::function<void()> check;
    };
    const Case cases[] = {
        {10001,
         [] {
             const XMonsterVo* m = XMonsterVoCfgMgr::SP()->GetConfig(10023);
             ASSERT_NE(m, nullptr);
             EXPECT_EQ(m->Name(), "小绿怪");
             EXPECT_EQ(m->AssetID(), 60023);
             EXPECT_EQ(m->IconUrl(), "Monster-23");
             EXPECT_EQ(m->SpawnLevel(), 1);
             EXPECT_EQ(m->Weight(), 70);
             EXPECT_EQ(m->Time(), 120);
             // 5000000000 does not fit 32 bits: cut down to them it would read 705032704, so a
             // narrowed field fails here.
             EXPECT_EQ(m->Gold(), 5000000000LL);
             EXPECT_EQ(m->TimeGold(), 9000000000LL);
             EXPECT_EQ(m->Token(), (std::vector<int32_t>{501, 502}));
             EXPECT_EQ(m->Likes(), (std::vector<int32_t>{3}));
             EXPECT_EQ(m->SkillID(), 7);
             // 4000000000 fits unsigned 32 bits but not signed ones, where it would come out as
             // -294967296.
             EXPECT_EQ(m->Prestige(), 4000000000LL);
             EXPECT_EQ(m->Teacbook(), 6001);
             EXPECT_TRUE(m->Task());
             EXPECT_EQ(m->Description(), "爱睡觉");
         }},
        {10002,
         [] {
             const XFurnitureVo* f = XFurnitureVoCfgMgr::SP()->GetConfig(10101001);
             ASSERT_NE(f, nullptr);
             EXPECT_EQ(f->Type(), 10101);
             EXPECT_EQ(f->FactroyID(), 1);
             EXPECT_EQ(f->Fname(), "小课桌");
             EXPECT_EQ(f->Icon(), "Desk-1");
             EXPECT_EQ(f->AssetID(), 61001);
             EXPECT_EQ(f->NextID(), 10101002);
             EXPECT_EQ(f->Gold(), 3000000000LL);
             EXPECT_EQ(f->Prestige(), 20);
             EXPECT_EQ(f->AddPrestige(), 5);
             EXPECT_EQ(f->Income(), 7);
             EXPECT_EQ(f->Description(), "结实");
         }},
        {10003,
         [] {
             const XTokenVo* t = XTokenVoCfgMgr::SP()->GetConfig(501);
             ASSERT_NE(t, nullptr);
             EXPECT_EQ(t->Name(), "绿鳞片");
             EXPECT_EQ(t->IconUrl(), "Token-501");
             EXPECT_EQ(t->Own(), "小绿怪");
             EXPECT_EQ(t->OwnType(), 1);
             EXPECT_EQ(t->OwnID(), 20009);
             EXPECT_EQ(t->Weight(), 25);
             EXPECT_EQ(t->Description(), "闪闪发光");
         }},
        {10004,
         [] {
             const XTeacherVo* t = XTeacherVoCfgMgr::SP()->GetConfig(20009);
             ASSERT_NE(t, nullptr);
             EXPECT_EQ(t->Name(), "猫头鹰老师");
             EXPECT_EQ(t->AssetID(), 62009);
             EXPECT_EQ(t->IconUrl(), "T-9");
             EXPECT_EQ(t->CardUrl(), "Card-9");
             EXPECT_EQ(t->ChipUrl(), "Chip-9");
             EXPECT_EQ(t->Level(), 2);
             EXPECT_EQ(t->Weight(), 15);
             EXPECT_EQ(t->Bonus(), 6000000000LL);
             EXPECT_EQ(t->Token(), (std::vector<int32_t>{601}));
             // The size is asserted first because the entries are indexed below. The nested
             // upgrade records have members of their own, and the second entry's gold lies beyond
             // 32 bits.
             ASSERT_EQ(t->Upgrade().size(), 2u);
             EXPECT_EQ(t->Upgrade()[0].Gold(), 100);
             EXPECT_EQ(t->Upgrade()[0].Prestige(), 10);
             EXPECT_EQ(t->Upgrade()[0].FragmentNum(), 3);
             EXPECT_EQ(t->Upgrade()[1].Gold(), 7000000000LL);
             EXPECT_EQ(t->Description(), "博学");
         }},
        {10005,
         [] {
             const XMaterialVo* m = XMaterialVoCfgMgr::SP()->GetConfig(9003);
             ASSERT_NE(m, nullptr);
             EXPECT_EQ(m->Name(), "墨水");
             EXPECT_EQ(m->IconUrl(), "M-9003");
             EXPECT_EQ(m->Type(), 1);
             EXPECT_EQ(m->WorkTaskIcon(), "W-9003");
             EXPECT_EQ(m->Priority(), 4);
             EXPECT_EQ(m->Description(), "黑黑的");
         }},
        {10006,
         [] {
             const XTeacbookVo* b = XTeacbookVoCfgMgr::SP()->GetConfig(6001);
             ASSERT_NE(b, nullptr);
             EXPECT_EQ(b->Name(), "算术课本");
             EXPECT_EQ(b->IconUrl(), "B-6001");
             EXPECT_EQ(b->Level(), 3);
             EXPECT_EQ(b->FormulaID(), 7001);
             ASSERT_EQ(b->Upgrade().size(), 1u);
             const XTeacbookUpgradeVo& u = b->Upgrade()[0];
             EXPECT_EQ(u.UpGold(), 8000000000LL);
             EXPECT_EQ(u.UpPrestige(), 40);
             EXPECT_EQ(u.UpFragmentNum(), 2);
             EXPECT_EQ(u.UpFragmentID(), 9102);
             EXPECT_EQ(u.Prestige(), 11);
             EXPECT_EQ(u.Gold(), 12);
             EXPECT_EQ(b->Description(), "一加一");
         }},
        {10007,
         [] {
             const XTeacbookMergeVo* r = (*XTeacbookMergeVoCfgMgr::SP())[7001];
             ASSERT_NE(r, nullptr);
             EXPECT_EQ(r->Material1(), 9003);
             EXPECT_EQ(r->Material2(), 9007);
             EXPECT_EQ(r->Teacher(), 20009);
             EXPECT_EQ(r->TeacherLevel(), -1);
             EXPECT_EQ(r->Teacbook(), 6001);
             EXPECT_DOUBLE_EQ(r->Probability(), 0.75);
         }},
        {10008,
         [] {
             // This manager is a list: 0 is the position of the row, whereas the recipe manager
             // above takes the id 7001 in the same brackets.
             const XMarketSlotVo* s = (*XMarketSlotVoCfgMgr::SP())[0];
             ASSERT_NE(s, nullptr);
             EXPECT_EQ(s->Money(), 5000000001LL);
             EXPECT_EQ(s->Type(), 2);
             EXPECT_EQ(s->Prestige(), 30);
             EXPECT_EQ(s->CoolingTime(), 600);
         }},
        {10009,
         [] {
             const XMarketVo* m = (*XMarketVoCfgMgr::SP())[0];
             ASSERT_NE(m, nullptr);
             EXPECT_EQ(m->ID(), 9001);
             EXPECT_EQ(m->Weight(), 40);
             // The total is 40 as well, so the first row carries the whole weight of the fixture.
             EXPECT_EQ(XMarketVoCfgMgr::TotalWeight(), 40);
         }},
        {10010,
         [] {
             const XWorkTaskVo* w = XWorkTaskVoCfgMgr::SP()->GetConfig(3001);
             ASSERT_NE(w, nullptr);
             EXPECT_EQ(w->Name(), "送信");
             EXPECT_EQ(w->LockValue(), 6000000000LL);
             EXPECT_EQ(w->Level(), 2);
             EXPECT_EQ(w->Time(), 1800);
             EXPECT_EQ(w->Probability(), 8500);
             EXPECT_EQ(w->Gold(), 7000000000LL);
             EXPECT_EQ(w->Prestige(), 90);
             EXPECT_EQ(w->Items(), (std::vector<int32_t>{9201, 9003}));
             EXPECT_EQ(w->ItemsNum(), (std::vector<int32_t>{1, 4}));
             EXPECT_EQ(w->Description(), "跑腿");
         }},
        {10011,
         [] {
             const XSkillVo* s = XSkillVoCfgMgr::SP()->GetConfig(7);
             ASSERT_NE(s, nullptr);
             EXPECT_EQ(s->Name(), "催眠");
             EXPECT_EQ(s->FactroyID(), 3);
             EXPECT_EQ(s->ExeType(), 1);
             EXPECT_EQ(s->BuffID(), 8);
             EXPECT_EQ(s->Description(), "困了");
         }},
        {10012,
         [] {
             const XBuffVo* b = XBuffVoCfgMgr::SP()->GetConfig(8);
             ASSERT_NE(b, nullptr);
             EXPECT_EQ(b->FactroyID(), 2);
             EXPECT_EQ(b->ChangeType(), 1);
             EXPECT_EQ(b->Priority(), 5);
             EXPECT_EQ(b->Conflict(), 6);
             EXPECT_EQ(b->AttrType1(), 1);
             EXPECT_EQ(b->AttrValue1(), 2500);
             EXPECT_EQ(b->AttrType2(), 3);
             // A negative value checks that the sign survives the reading.
             EXPECT_EQ(b->AttrValue2(), -100);
         }},
        {10013,
         [] {
             // Guide rows are looked up by group and then id, so 2 is the group and 4 the id; the
             // checks below would catch the two being swapped.
             const XGuideVo* g = XGuideVoCfgMgr::SP()->GetConfig(2, 4);
             ASSERT_NE(g, nullptr);
             EXPECT_EQ(g->ID(), 4);
             EXPECT_EQ(g->Group(), 2);
             EXPECT_TRUE(g->IsSave());
             EXPECT_EQ(g->SaveID(), 9);
             EXPECT_TRUE(g->IsAuto());
             EXPECT_EQ(g->NextID(), 5);
             EXPECT_EQ(g->UIID(), 50003);
             EXPECT_EQ(g->UiGuideID(), 12);
             EXPECT_EQ(g->TriggerID(), "T_Open");
             EXPECT_EQ(g->StepID(), "S_Click");
             EXPECT_EQ(g->TemplateID(), 40002);
             EXPECT_EQ(g->Content(), "点这里");
         }},
        {10014, [] { EXPECT_EQ(XHelperVoCfgMgr::SP()->GetConfig(3)->Tip(), "多点点怪物"); }},
        {10015,
         [] {
             // Levels are addressed by position too; the count is asserted so that index 1 exists.
             ASSERT_EQ(XSchoolLevelVoCfgMgr::SP()->Count(), 2);
             const XSchoolLevelVo* l = (*XSchoolLevelVoCfgMgr::SP())[1];
             EXPECT_EQ(l->LevelName(), "小学");
             EXPECT_EQ(l->LevelPrestige(), 5000000000LL);
             EXPECT_EQ(l->AssetsID(), 45001);
         }},
        {11001,
         [] {
             // Tables 11001 and 10001 share the record type XMonsterVo but have separate managers:
             // a row loaded into one must not turn up in the other, which the Has check confirms.
             const XMonsterVo* m = XFalseMonsterVoCfgMgr::SP()->GetConfig(19001);
             ASSERT_NE(m, nullptr);
             EXPECT_EQ(m->Gold(), 2);
             EXPECT_EQ(m->AssetID(), 0); // absent members keep their defaults
             EXPECT_TRUE(m->Token().empty());
             EXPECT_FALSE(XMonsterVoCfgMgr::SP()->Has(19001));
         }},
        {11004,
         [] {
             const XTeacherVo* t = XFalseTeackerVoCfgMgr::SP()->GetConfig(29001);
             ASSERT_NE(t, nullptr);
             EXPECT_EQ(t->Name(), "影子老师");
             EXPECT_TRUE(t->Upgrade().empty());
         }},
    };
    // Created after SetUp, so it collects what loading and checking the fixtures log, over the
    // whole loop.
    ErrorLines errors;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        VLTextAsset text = FixtureTable(c.table);
        // FixtureTable gives empty text for a file it cannot open, so a lacking fixture is caught
        // here and not as a parse error.
        ASSERT_FALSE(text.Text().empty());
        IConfigManager* mgr = XDBConfigManager::GetConfig(c.table);
        ASSERT_NE(mgr, nullptr);
        // Loads through the interface from the registry, before check asks the concrete singleton
        // for the rows.
        EXPECT_TRUE(mgr->Init(&text));
        c.check();
    }
    // The text after << is evaluated on failure alone, when the list has at least one line, so
    // front() is valid there.
    EXPECT_TRUE(errors.Lines().empty()) << errors.Lines().front();
}

} // namespace
