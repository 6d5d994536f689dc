// The four table-manager templates (one key, two keys, groups, lists) over small test records; one
// file because they share the records and the loading fixture.
#include <gtest/gtest.h>

#include "engine/core/SingletonRegistry.h"
#include "framework/config/CCfg1GroupMgrTemplate.h"
#include "framework/config/CCfg1KeyMgrTemplate.h"
#include "framework/config/CCfg2KeyMgrTemplate.h"
#include "framework/config/CCfgListMgrTemplate.h"
#include "framework/config/CfgTestSupport.h"

namespace {

// Each manager passes itself as the first template argument, which gives every test class its own
// SP() instance. Tables loaded into one are not seen by the others.
class TestOneKeyMgr : public CCfg1KeyMgrTemplate<TestOneKeyMgr, int32_t, TestOneKeyVo> {};
class TestTwoKeyMgr : public CCfg2KeyMgrTemplate<TestTwoKeyMgr, int32_t, int32_t, TestTwoKeyVo> {};
// Uses the one-key record, but its key names a group here, so a repeated key is normal and not an
// error.
class TestGroupMgr : public CCfg1GroupMgrTemplate<TestGroupMgr, int32_t, TestOneKeyVo> {};
class TestListMgr : public CCfgListMgrTemplate<TestListMgr, TestOneKeyVo> {};

class CCfgMgrTemplateTest : public ::testing::Test {
protected:
    // A manager accepts only one successful Init, so the instances must be thrown away before the
    // next test can load its own text.
    void TearDown() override { eng::SingletonRegistry::ResetAll(); }
    LogCapture m_Log;
};

// Row 3 repeats id 1. It is dropped and logged, the first record stays, and Init still returns
// true with 2 records.
TEST_F(CCfgMgrTemplateTest, OneKeyKeepsFirstOfDuplicateAndLogsOnce) {
    VLTextAsset text("tables/t1", R"([{"id":1,"name":"a","gold":10},{"id":2,"name":"b"},{"id":1,"name":"c"}])");
    EXPECT_TRUE(TestOneKeyMgr::SP()->Init(&text));
    auto* mgr = TestOneKeyMgr::SP();
    ASSERT_EQ(mgr->ItemTable().size(), 2u);
    EXPECT_EQ(mgr->GetConfig(1)->name, "a");
    EXPECT_EQ(mgr->GetConfig(1)->gold, 10);
    EXPECT_EQ((*mgr)[2]->name, "b");
    EXPECT_EQ(mgr->GetConfig(3), nullptr);
    EXPECT_FALSE(mgr->Has(3));
    ASSERT_EQ(m_Log.Lines().size(), 1u);
    EXPECT_EQ(m_Log.Lines()[0], "[ERROR] [tables/t1] Failed to init TabManager, multi key:1");
}

// A null text is refused without using up the manager's one Init: the real text loads afterwards.
// A second text is refused and adds no record.
TEST_F(CCfgMgrTemplateTest, MissingTextAndSecondInitAreRefused) {
    EXPECT_FALSE(TestOneKeyMgr::SP()->Init(nullptr));
    ASSERT_EQ(m_Log.Lines().size(), 1u);
    // Without a text there is no table name to report, so the message carries the class name,
    // including its anonymous namespace.
    EXPECT_EQ(m_Log.Lines()[0], "[ERROR] Failed to init TabManager:(anonymous namespace)::TestOneKeyMgr, text is null");

    VLTextAsset text("tables/t1", R"([{"id":1}])");
    VLTextAsset again("tables/t1", R"([{"id":2}])");
    EXPECT_TRUE(TestOneKeyMgr::SP()->Init(&text));
    EXPECT_FALSE(TestOneKeyMgr::SP()->Init(&again));
    EXPECT_EQ(m_Log.Lines().back(), "[ERROR] Failed to init TabManager:tables/t1, already inited");
    EXPECT_FALSE(TestOneKeyMgr::SP()->Has(2));

    EXPECT_TRUE(TestListMgr::SP()->Init(&text));
    EXPECT_FALSE(TestListMgr::SP()->Init(&again));
    EXPECT_TRUE(TestGroupMgr::SP()->Init(&text));
    EXPECT_FALSE(TestGroupMgr::SP()->Init(&again));
    EXPECT_EQ(m_Log.Lines().back(), "[ERROR] Failed to init TabManager:tables/t1, already inited");
}

// A table without rows is valid: Init succeeds and nothing is logged.
TEST_F(CCfgMgrTemplateTest, EmptyArrayGivesEmptyManagerAndTrue) {
    VLTextAsset text("tables/empty", "[]");
    EXPECT_TRUE(TestOneKeyMgr::SP()->Init(&text));
    EXPECT_TRUE(TestTwoKeyMgr::SP()->Init(&text));
    EXPECT_TRUE(TestGroupMgr::SP()->Init(&text));
    EXPECT_TRUE(TestListMgr::SP()->Init(&text));
    EXPECT_TRUE(TestOneKeyMgr::SP()->ItemTable().empty());
    EXPECT_TRUE(TestListMgr::SP()->ItemTable().empty());
    EXPECT_TRUE(m_Log.Lines().empty());
}

// "Name" and "GOLD" do not match the fields "name" and "gold", which keep their defaults. Members
// that match no field are ignored without a log line.
TEST_F(CCfgMgrTemplateTest, MemberNamesAreCaseSensitive) {
    VLTextAsset text("tables/t1", R"([{"id":4,"Name":"x","GOLD":5,"unknown":1}])");
    EXPECT_TRUE(TestOneKeyMgr::SP()->Init(&text));
    const TestOneKeyVo* vo = TestOneKeyMgr::SP()->GetConfig(4);
    ASSERT_NE(vo, nullptr);
    EXPECT_EQ(vo->name, "");
    EXPECT_EQ(vo->gold, 0);
    EXPECT_TRUE(m_Log.Lines().empty());
}

// Unlike the one-key manager, a repeated key pair ends the load and makes Init return false. Row 3
// repeats (1, 1), so rows 1 and 2 stay and row 4, the only one of group 2, is not read.
TEST_F(CCfgMgrTemplateTest, TwoKeyStopsAtDuplicatePairKeepingEarlierRecords) {
    VLTextAsset text("tables/t2", R"([{"group":1,"id":1},{"group":1,"id":2},{"group":1,"id":1},{"group":2,"id":1}])");
    auto* mgr = TestTwoKeyMgr::SP();
    EXPECT_FALSE(mgr->Init(&text));
    // The outer table is counted by first key, so the two loaded records make one entry.
    ASSERT_EQ(mgr->ItemTable().size(), 1u);
    ASSERT_NE(mgr->GetGroup(1), nullptr);
    EXPECT_EQ(mgr->GetGroup(1)->size(), 2u);
    EXPECT_TRUE(mgr->Has(1, 2));
    // The call operator looks up a key pair, while the index operator returns the whole group, or
    // null if there is none.
    EXPECT_EQ((*mgr)(1, 1)->id, 1);
    EXPECT_EQ((*mgr)[2], nullptr);
    EXPECT_EQ(mgr->GetConfig(2, 1), nullptr);
    ASSERT_EQ(m_Log.Lines().size(), 1u);
    EXPECT_EQ(m_Log.Lines()[0], "[ERROR] Failed to init TabManager:tables/t2, multi key1:1, key2:1, line:3");
}

// Groups are sorted by key, but the records inside a group keep their order in the text. A list is
// indexed from 0, and an index outside it, even a negative one, gives null.
TEST_F(CCfgMgrTemplateTest, GroupAndListKeepFileOrder) {
    VLTextAsset text("tables/g", R"([{"id":2,"name":"a"},{"id":1,"name":"b"},{"id":2,"name":"c"}])");
    ASSERT_TRUE(TestGroupMgr::SP()->Init(&text));
    const auto* g2 = TestGroupMgr::SP()->GetGroup(2);
    ASSERT_NE(g2, nullptr);
    ASSERT_EQ(g2->size(), 2u);
    EXPECT_EQ((*g2)[0]->name, "a");
    EXPECT_EQ((*g2)[1]->name, "c");
    EXPECT_EQ(TestGroupMgr::SP()->GetGroup(7), nullptr);
    EXPECT_EQ(TestGroupMgr::SP()->ItemTable().begin()->first, 1); // ascending keys

    ASSERT_TRUE(TestListMgr::SP()->Init(&text));
    ASSERT_EQ(TestListMgr::SP()->Count(), 3);
    EXPECT_EQ((*TestListMgr::SP())[1]->name, "b");
    EXPECT_EQ((*TestListMgr::SP())[3], nullptr);
    EXPECT_EQ((*TestListMgr::SP())[-1], nullptr);
}

// Bad table data is logged with the table and row and never stops the game.
TEST_F(CCfgMgrTemplateTest, BadTextsAreLoggedAndSkipped) {
    // "ok" is the result of Init, "loaded" the number of records kept, and "logged" the start of
    // the one expected log line, or null when nothing may be logged.
    struct Case {
        const char* text;
        bool ok;
        size_t loaded;
        const char* logged;
    };
    // Text that is not a JSON array fails as a whole. A bad row is only skipped and Init still
    // returns true, even if no record is left. An integer member refuses 1.5 but takes 20.0, and
    // 3000000000 is refused because it is above the int32_t maximum of 2147483647. A null member
    // does not cost the row.
    const Case cases[] = {
        {"not json", false, 0, "[ERROR] [tables/bad] table text is not valid JSON"},
        {R"({"id":1})", false, 0, "[ERROR] [tables/bad] table text is not a JSON array of records"},
        {R"([{"id":1},7,{"id":2}])", true, 2, "[ERROR] [tables/bad] row 2: not a JSON object, row skipped"},
        {R"([{"id":"one"},{"id":2}])", true, 1, "[ERROR] [tables/bad] row 1: member \"id\" has a wrong type or value"},
        {R"([{"id":1,"gold":1.5}])", true, 0, "[ERROR] [tables/bad] row 1: member \"gold\""},
        {R"([{"id":3000000000}])", true, 0, "[ERROR] [tables/bad] row 1: member \"id\""},
        {R"([{"id":1,"name":null,"gold":20.0}])", true, 1, nullptr},
        {"[{\"id\":1", false, 0, "[ERROR] [tables/bad] table text is not valid JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Without the reset every case after the first successful one would be refused as already
        // inited.
        eng::SingletonRegistry::ResetAll();
        m_Log.Clear();
        VLTextAsset text("tables/bad", c.text);
        EXPECT_EQ(TestOneKeyMgr::SP()->Init(&text), c.ok);
        EXPECT_EQ(TestOneKeyMgr::SP()->ItemTable().size(), c.loaded);
        if (c.logged) {
            ASSERT_EQ(m_Log.Lines().size(), 1u);
            // rfind with position 0 matches only at the start of the line, so this is a prefix
            // test and the rest of the message may vary.
            EXPECT_EQ(m_Log.Lines()[0].rfind(c.logged, 0), 0u) << m_Log.Lines()[0];
        } else {
            EXPECT_TRUE(m_Log.Lines().empty());
        }
    }
}

} // namespace
