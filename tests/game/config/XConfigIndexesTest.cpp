// The extra indexes the game's table managers build while loading, and their own log texts.
#include <gtest/gtest.h>

#include "engine/core/SingletonRegistry.h"
#include "game/config/ConfigTestSupport.h"
#include "game/config/XFurnitureVoCfgMgr.h"
#include "game/config/XMarketVoCfgMgr.h"
#include "game/config/XMonsterVoCfgMgr.h"
#include "game/config/XTeacbookMergeVoCfgMgr.h"
#include "game/config/XTeacherVoCfgMgr.h"
#include "game/config/XWorkTaskVoCfgMgr.h"

namespace {

// m_Errors listens from before the test body starts, so the tests can compare the whole list of
// error lines. The managers are singletons, and ResetAll keeps rows loaded by one test out of the
// next.
class XConfigIndexesTest : public ::testing::Test {
protected:
    void TearDown() override { eng::SingletonRegistry::ResetAll(); }
    ErrorLines m_Errors;
};

// Covers the per-level pools and their weight sums. Level 1 collects ids 1 and 3 in row order, 30
// + 70 = 100; the duplicate id 1 with weight 99 and the row with spawnLevel 3 are turned away with
// one error line each.
TEST_F(XConfigIndexesTest, MonsterSpawnLevelsAndWeights) {
    VLTextAsset text("tables/10001", R"([
        {"id":1,"spawnLevel":1,"weight":30},
        {"id":2,"spawnLevel":0,"weight":5},
        {"id":3,"spawnLevel":1,"weight":70},
        {"id":1,"spawnLevel":2,"weight":99},
        {"id":4,"spawnLevel":3,"weight":1}])");
    auto* mgr = XMonsterVoCfgMgr::SP();
    EXPECT_TRUE(mgr->Init(&text));
    const auto& level1 = mgr->SpawnLevelGroup(1);
    // An assertion that ends the test on failure, so the indexing below stays in range.
    ASSERT_EQ(level1.size(), 2u);
    EXPECT_EQ(level1[0]->ID(), 1);
    EXPECT_EQ(level1[1]->ID(), 3);
    EXPECT_FLOAT_EQ(mgr->SpawnLevelTotalWeight(1), 100.0f);
    // The duplicate id 1 adds nothing to level 2; the level-3 row has no pool and is refused.
    EXPECT_TRUE(mgr->SpawnLevelGroup(2).empty());
    EXPECT_FLOAT_EQ(mgr->SpawnLevelTotalWeight(2), 0.0f);
    EXPECT_FALSE(mgr->Has(4));
    EXPECT_FLOAT_EQ(mgr->SpawnLevelTotalWeight(3), 0.0f);
    ASSERT_EQ(m_Errors.Lines().size(), 2u);
    EXPECT_EQ(m_Errors.Lines()[0], "[ERROR] Failed to init TabManager, multi key:1");
    EXPECT_EQ(m_Errors.Lines()[1],
              "[ERROR] [tables/10001] row 5: spawnLevel 3 of monster 4 is not 0, 1 or 2, row skipped");

    // A second Init is accepted and rebuilds the pools instead of adding to them.
    VLTextAsset again("tables/10001", R"([{"id":7,"spawnLevel":1,"weight":10}])");
    EXPECT_TRUE(mgr->Init(&again));
    EXPECT_EQ(mgr->SpawnLevelGroup(1).size(), 1u);
    EXPECT_FLOAT_EQ(mgr->SpawnLevelTotalWeight(1), 10.0f);
    EXPECT_FALSE(mgr->Has(1));
}

// Level 0 sums 60 + 40 = 100. The second row with id 2 is refused, so level 2 holds id 3 alone and
// sums 10, and one wrong upgrade entry drops the whole of row 5, which leaves level 1 empty.
TEST_F(XConfigIndexesTest, TeacherLevelsWeightsAndMessages) {
    auto* mgr = XTeacherVoCfgMgr::SP();
    // A failed Init with null does not mark the manager as loaded: the next call with real text
    // succeeds.
    EXPECT_FALSE(mgr->Init(nullptr));
    VLTextAsset text("tables/10004", R"([{"id":1,"level":0,"weight":60},{"id":2,"level":0,"weight":40},
                                         {"id":2,"level":2,"weight":10},{"id":3,"level":2,"weight":10},
                                         {"id":4,"level":1,"upgrade":[{"gold":5},{"gold":"lots"}]}])");
    EXPECT_TRUE(mgr->Init(&text));
    EXPECT_EQ(mgr->TeacherLevelGroup(0).size(), 2u);
    EXPECT_FLOAT_EQ(mgr->TeacherLevelTotalWeight(0), 100.0f);
    EXPECT_FLOAT_EQ(mgr->TeacherLevelTotalWeight(2), 10.0f);
    EXPECT_TRUE(mgr->TeacherLevelGroup(1).empty());
    // Unlike the monster manager, this one refuses a second Init.
    EXPECT_FALSE(mgr->Init(&text));
    // Order matters: the complaint about row 5 comes before the duplicate id from row 3, so rows
    // are parsed before they are indexed.
    const std::vector<std::string> expected = {
        "[ERROR] Failed to init, text is null",
        "[ERROR] [tables/10004] row 5: member \"upgrade\" has a wrong type or value, row skipped",
        "[ERROR] [tables/10004] Failed to init TabManager, multi key:2",
        "[ERROR] Failed to init TabManager:tables/10004, already inited",
    };
    EXPECT_EQ(m_Errors.Lines(), expected);
}

// The id table and the type groups treat a duplicate differently. Four rows give three ids, and id
// 10101000 keeps its first row "a"; group 10101 still holds three rows, with "b" last.
TEST_F(XConfigIndexesTest, FurnitureDuplicateIdStaysInItsTypeGroup) {
    VLTextAsset text("tables/10002", R"([{"id":10101000,"type":10101,"fname":"a"},{"id":10101001,"type":10101},
                                         {"id":10101000,"type":10101,"fname":"b"},{"id":20101000,"type":20101}])");
    auto* mgr = XFurnitureVoCfgMgr::SP();
    EXPECT_TRUE(mgr->Init(&text));
    EXPECT_EQ(mgr->ItemTable().size(), 3u);
    EXPECT_EQ(mgr->GetConfig(10101000)->Fname(), "a");
    const auto& group = mgr->GetGroup(10101);
    ASSERT_EQ(group.size(), 3u);
    EXPECT_EQ(group[2]->Fname(), "b");
    EXPECT_EQ(mgr->GetGroup(20101).size(), 1u);
    EXPECT_TRUE(mgr->GetGroup(30101).empty());
    EXPECT_EQ(m_Errors.Lines(), std::vector<std::string>{"[ERROR] Failed to init TabManager, multi key:10101000"});
}

TEST_F(XConfigIndexesTest, WorkTaskLevelCount) {
    VLTextAsset text("tables/10010", R"([{"id":1,"level":0},{"id":2,"level":0},{"id":3,"level":1},{"id":4,"level":2},
                                         {"id":4,"level":3}])");
    auto* mgr = XWorkTaskVoCfgMgr::SP();
    EXPECT_TRUE(mgr->Init(&text));
    // The count is the highest accepted level plus one: levels 0, 1 and 2 give 3. The repeated id
    // 4 is refused, so its level 3 neither raises the count nor fills a group.
    EXPECT_EQ(mgr->WorkTaskLevel(), 3);
    EXPECT_EQ(mgr->WorkTaskLevelGroup(0).size(), 2u);
    EXPECT_EQ(mgr->WorkTaskLevelGroup(2)[0]->ID(), 4);
    EXPECT_TRUE(mgr->WorkTaskLevelGroup(3).empty());
    EXPECT_EQ(m_Errors.Lines(),
              std::vector<std::string>{"[ERROR] [tables/10010] Failed to init TabManager, multi key:4"});
}

// This manager keeps a list, so the repeated id 9001 counts as a row of its own: 30 + 20 + 5 = 55.
TEST_F(XConfigIndexesTest, MarketTotalWeightCountsEachRowOnce) {
    VLTextAsset text("tables/10009", R"([{"id":9001,"weight":30},{"id":9003,"weight":20},{"id":9001,"weight":5}])");
    auto* mgr = XMarketVoCfgMgr::SP();
    EXPECT_TRUE(mgr->Init(&text));
    EXPECT_EQ(mgr->Count(), 3);
    EXPECT_EQ(XMarketVoCfgMgr::TotalWeight(), 55);
    EXPECT_TRUE(mgr->Init(&text)); // refused by the list template, ignored here
    EXPECT_EQ(XMarketVoCfgMgr::TotalWeight(), 55);
    // Null is accepted with true as well and leaves the sum alone, where the teacher manager
    // returns false.
    EXPECT_TRUE(mgr->Init(nullptr));
    EXPECT_EQ(XMarketVoCfgMgr::TotalWeight(), 55);
}

// Recipes are found through two indexes that refuse duplicates separately. The tree is keyed by
// material1, material2, teacher and level, where -1 in a row stands for any teacher or any level;
// the id table keeps the first row of an id. Id 3 repeats a combination and is reachable by id
// alone, without an error line; the second id 4 is reachable through the tree alone and logs one.
TEST_F(XConfigIndexesTest, MergeTreeWildcards) {
    VLTextAsset text("tables/10007", R"([
        {"id":1,"material1":5,"material2":6,"teacher":-1,"teacherLevel":-1,"teacbook":101},
        {"id":2,"material1":5,"material2":6,"teacher":9,"teacherLevel":2,"teacbook":102},
        {"id":3,"material1":5,"material2":6,"teacher":9,"teacherLevel":2,"teacbook":103},
        {"id":4,"material1":7,"material2":8,"teacher":3,"teacherLevel":-1,"teacbook":104},
        {"id":4,"material1":7,"material2":9,"teacher":3,"teacherLevel":-1,"teacbook":105}])");
    auto* mgr = XTeacbookMergeVoCfgMgr::SP();
    EXPECT_TRUE(mgr->Init(&text));
    struct Case {
        int m1, m2, teacher, level;
        int teacbook; // of the recipe found, 0 for nothing
    };
    const Case cases[] = {
        {5, 6, 9, 2, 102}, // exact teacher and level; the later duplicate combination (id 3) is not in the tree
        {5, 6, 9, 1, 0},   // the teacher's node exists without level 1 or -1: no fall back to any teacher
        {5, 6, 4, 1, 101}, // teacher 4 has no node: any teacher, any level
        {6, 5, 9, 2, 0},   // the material order matters
        {5, 7, 9, 2, 0},   // no wildcard for materials
        {7, 8, 3, 0, 104}, // exact teacher, any level
        {7, 8, 2, 0, 0},   // no any-teacher node under (7, 8)
        {7, 9, 3, 0, 105}, // the recipe with the repeated id 4 is still in the tree...
    };
    for (const Case& c : cases) {
        // Adds the four search values to a failure message, since the cases share the same checks.
        SCOPED_TRACE(testing::Message() << c.m1 << "," << c.m2 << "," << c.teacher << "," << c.level);
        XTeacbookMergeFindVo find;
        find.Material1 = c.m1;
        find.Material2 = c.m2;
        find.Teacher = c.teacher;
        find.TeacherLevel = c.level;
        const XTeacbookMergeVo* vo = mgr->GetConfig(find);
        if (c.teacbook == 0) {
            EXPECT_EQ(vo, nullptr);
        } else {
            ASSERT_NE(vo, nullptr);
            EXPECT_EQ(vo->Teacbook(), c.teacbook);
        }
    }
    EXPECT_EQ(mgr->GetConfig(3)->Teacbook(), 103);
    EXPECT_EQ((*mgr)[4]->Teacbook(), 104); // ...while the id keeps its first recipe
    EXPECT_EQ(m_Errors.Lines(),
              std::vector<std::string>{"[ERROR] [tables/10007] Failed to init TabManager, multi key:4"});

    XTeacbookMergeFindVo cleared;
    cleared.Clear();
    EXPECT_EQ(cleared.Material1, -1);
    EXPECT_EQ(cleared.TeacherLevel, -1);
    EXPECT_FALSE(mgr->Init(nullptr));
    EXPECT_EQ(m_Errors.Lines().back(), "[ERROR] Failed to init text is null");
}

} // namespace
