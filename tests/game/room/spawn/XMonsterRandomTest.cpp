// Arrival pools: the level shares, the token pool's share and thinning, the filters against the
// player data, and when the pools are rebuilt (prestige changes, the hourly check).
#include "game/userdata/cmd/EconomyFixture.h"

#include <set>
#include <string>

#include "engine/core/Time.h"
#include "game/config/XMonsterVoCfgMgr.h"
#include "game/room/spawn/XMonsterRandom.h"
#include "game/room/spawn/XRUMonsterFilter.h"

namespace {

// n rows with ids 1000.. ; the first `tokens` rows can drop token 5000+i; levels cycle A, B, C.
std::string Rows(int n, int tokens, int firstId = 1000) {
    // Levels and tokens follow the row's position i, not its id, so a different firstId moves the
    // ids only. Rows(10, 5) gives ids 1000-1009, tokens 5000-5004 on the first five rows, and four
    // A, three B and three C rows.
    std::string json = "[";
    for (int i = 0; i < n; ++i) {
        if (i) json += ",";
        json += "{\"id\":" + std::to_string(firstId + i) + ",\"spawnLevel\":" + std::to_string(i % 3) +
                ",\"time\":60,\"gold\":10,\"token\":" + (i < tokens ? "[" + std::to_string(5000 + i) + "]" : "[]") +
                "}";
    }
    return json + "]";
}

// Starts from five hand-written rows; tests that need larger pools load a generated table over
// them before they call Refresh.
class XMonsterRandomTest : public EconomyFixture {
protected:
    void LoadTables() override {
        EconomyFixture::LoadTables();
        // Rows 1 and 2 have no gate. Each other row is held back by one thing alone: 3 by prestige
        // 500, 4 by textbook 7001, 5 by its task flag, so a wrong id in a result points at the
        // filter that let it through.
        Table<XMonsterVoCfgMgr>(R"([
            {"id":1,"spawnLevel":0,"time":60,"gold":10,"token":[],"prestige":0},
            {"id":2,"spawnLevel":1,"time":60,"gold":10,"token":[],"prestige":0},
            {"id":3,"spawnLevel":2,"time":60,"gold":10,"token":[],"prestige":500},
            {"id":4,"spawnLevel":0,"time":60,"gold":10,"token":[],"teacbook":7001},
            {"id":5,"spawnLevel":0,"time":60,"gold":10,"token":[],"task":true}])");
    }
    // Takes every row of the table loaded at the time of the call, without the refresh filters, so
    // it has to run after Table.
    static std::vector<const XMonsterVo*> All() {
        std::vector<const XMonsterVo*> rows;
        for (const auto& [id, vo] : XMonsterVoCfgMgr::SP()->ItemTable()) rows.push_back(vo);
        return rows;
    }
    // A set drops order and repeats; tests that care about repeats compare the pool sizes as well.
    static std::set<int> Ids(const std::vector<const XMonsterVo*>& rows) {
        std::set<int> ids;
        for (const XMonsterVo* vo : rows) ids.insert(vo->ID());
        return ids;
    }
    // One second of frames, as the director runs the scheduler.
    void Second() {
        for (int i = 0; i < 10; ++i) {
            eng::Time::BeginFrame(0.1f);
            Frame(0.1f);
        }
    }
};

TEST(XMonsterRandomShares, LevelSharesFollowTheCurvesAndCapAboveAHundred) {
    struct Case {
        int n;
        float a, b, c;
    };
    // N = 101 is the case above a hundred. C has no share at 0, 10 or 64 rows and has 0.2 at 80.
    // The three shares of each case add up to 1, for example 0.368 + 0.432 + 0.2.
    for (const Case& k : {Case{10, 0.732f, 0.268f, 0.0f}, Case{80, 0.368f, 0.432f, 0.2f}, Case{101, 0.3f, 0.45f, 0.25f},
                          Case{64, 0.4339f, 0.5661f, 0.0f}, Case{0, 0.8f, 0.2f, 0.0f}}) {
        const auto s = XMonsterRandom::LevelProbability(k.n);
        EXPECT_NEAR(s.A, k.a, 1e-4f) << "N = " << k.n;
        EXPECT_NEAR(s.B, k.b, 1e-4f) << "N = " << k.n;
        EXPECT_NEAR(s.C, k.c, 1e-4f) << "N = " << k.n;
    }
}

TEST_F(XMonsterRandomTest, TheRefreshFiltersDropGatedTextbookAndTaskRows) {
    XRUMonsterFilter filter;
    EXPECT_EQ(Ids(filter.FilterRefreshMonster()), (std::set<int>{1, 2}));
    // Brings prestige to exactly the 500 that row 3 asks for, so the limit itself is enough.
    Main().CalculatePrestige(500);
    auto book = std::make_shared<XTeacbookPo>();
    book->SetTeacbookID(7001);
    Main().AddTeacbook(book);
    // The same filter object answers again, so it has to read the player data on each call. Row 5
    // stays out because a task row is not opened by prestige or textbooks.
    EXPECT_EQ(Ids(filter.FilterRefreshMonster()), (std::set<int>{1, 2, 3, 4}));
}

TEST_F(XMonsterRandomTest, FiveTokenRowsOfTenAreThinnedToThreeAndTheRestJoinTheNormalPool) {
    Table<XMonsterVoCfgMgr>(Rows(10, 5));
    auto* random = XMonsterRandom::SP();
    // A fixed seed makes the choice of dropped token rows repeatable; the checks below hold for
    // any choice.
    random->PoolRandom().InitState(42);
    ASSERT_TRUE(random->Refresh(All()));
    // Five of ten rows would be a share of 0.5, which is cut to 0.3. That leaves 0.3 * 10 = 3
    // token rows, and the two removed ones join the five plain rows to make 7.
    EXPECT_FLOAT_EQ(random->TokenPoolProbability(), 0.3f);
    ASSERT_EQ(random->TokenPool().size(), 3u);
    EXPECT_EQ(random->NormalPool().size(), 7u);
    const std::set<int> tokenRows{1000, 1001, 1002, 1003, 1004};
    // Starts with the normal pool's ids; an insert that reports false below means a row sits in
    // both pools.
    std::set<int> all = Ids(random->NormalPool());
    for (const XMonsterVo* vo : random->TokenPool()) {
        EXPECT_TRUE(tokenRows.count(vo->ID())) << vo->ID();
        EXPECT_TRUE(all.insert(vo->ID()).second) << vo->ID() << " is in both pools";
    }
    // Thinning moves rows and must not lose them: 7 + 3 is again the ten that went in.
    EXPECT_EQ(all.size(), 10u);
    // The level pools split the normal pool.
    EXPECT_EQ(random->LevelPool(0).size() + random->LevelPool(1).size() + random->LevelPool(2).size(), 7u);
}

TEST_F(XMonsterRandomTest, TokenShareIsTheFractionWithATwoPercentFloor) {
    struct Case {
        int n, tokens;
        float share;
    };
    // 1/100 is 0.01 and is raised to 0.02, while 3/100 is already above the floor. Without token
    // rows the share stays 0, not 0.02. 3/10 lies exactly on the 0.3 limit, so nothing is thinned.
    for (const Case& k : {Case{100, 1, 0.02f}, Case{100, 2, 0.02f}, Case{100, 3, 0.03f}, Case{100, 0, 0.0f},
                          Case{10, 3, 0.3f}}) {
        Table<XMonsterVoCfgMgr>(Rows(k.n, k.tokens));
        // A new object for each case: several cases have 100 rows, and a Refresh with the same
        // count as the last one would keep the previous case's pools.
        XMonsterRandom random;
        random.Refresh(All());
        EXPECT_FLOAT_EQ(random.TokenPoolProbability(), k.share) << k.n << "/" << k.tokens;
        // The floor raises the chance only; with 1 token row in 100 the pool still holds that one
        // row.
        EXPECT_EQ(random.TokenPool().size(), static_cast<size_t>(k.tokens)) << k.n << "/" << k.tokens;
    }
}

TEST_F(XMonsterRandomTest, OwnedTokensLeaveTheTokenPool) {
    Table<XMonsterVoCfgMgr>(Rows(10, 2));
    auto t = std::make_shared<XTokenPo>();
    // Token 5000 is the one that row 1000 can drop. With it owned before the refresh, only row
    // 1001 is left, and the share is 1/10.
    t->SetTokenID(5000);
    XMainDataMgr::SP()->AddToken(t);
    auto* random = XMonsterRandom::SP();
    random->Refresh(All());
    EXPECT_EQ(Ids(random->TokenPool()), (std::set<int>{1001}));
    EXPECT_FLOAT_EQ(random->TokenPoolProbability(), 0.1f);
}

TEST_F(XMonsterRandomTest, ARebuildWithTheSameCountKeepsTheOldPools) {
    Table<XMonsterVoCfgMgr>(Rows(20, 0));
    auto rows = All();
    auto* random = XMonsterRandom::SP();
    ASSERT_TRUE(random->Refresh({rows.begin(), rows.begin() + 10}));
    // Rows 1010-1019 differ from the first ten but are also ten, and Refresh compares the count,
    // not the contents. It returns false and leaves the pools as they were.
    EXPECT_FALSE(random->Refresh({rows.begin() + 10, rows.end()}));
    EXPECT_EQ(random->RefreshMonsters().front()->ID(), 1000);
    EXPECT_EQ(Ids(random->NormalPool()).count(1015), 0u);
    // Eleven rows against ten: the count differs, so this one is accepted.
    EXPECT_TRUE(random->Refresh({rows.begin(), rows.begin() + 11}));
}

TEST_F(XMonsterRandomTest, TwoPrestigeChangesInOneSecondRebuildOnceAtTheNextCheck) {
    auto* random = XMonsterRandom::SP();
    random->Init();
    EXPECT_EQ(Ids(random->RefreshMonsters()), (std::set<int>{1, 2}));
    // Later checks compare with this number, so it does not matter how many builds Init itself
    // made.
    const int builds = random->RebuildCount();
    Main().CalculatePrestige(200);
    Main().CalculatePrestige(300); // prestige 500 opens monster 3
    EXPECT_TRUE(random->ForceRefreshPending());
    EXPECT_EQ(Ids(random->RefreshMonsters()), (std::set<int>{1, 2})) << "nothing changes before the check";
    // The prestige changes only left a pending mark; the check that acts on it runs within this
    // second of frames.
    Second();
    EXPECT_EQ(random->RebuildCount(), builds + 1);
    EXPECT_FALSE(random->ForceRefreshPending());
    EXPECT_EQ(Ids(random->RefreshMonsters()), (std::set<int>{1, 2, 3}));
    Second();
    EXPECT_EQ(random->RebuildCount(), builds + 1) << "no change, no rebuild";
}

TEST_F(XMonsterRandomTest, WithoutPrestigeChangesThePoolsAreRebuiltHourly) {
    auto* random = XMonsterRandom::SP();
    random->Init();
    const int builds = random->RebuildCount();
    auto book = std::make_shared<XTeacbookPo>();
    book->SetTeacbookID(7001);
    Main().AddTeacbook(book); // a new textbook alone waits for the hourly rebuild
    // Stops just short of 3600 s, and the three further frames below cross it, so the test does
    // not depend on the exact frame of the hourly check. Row 4 then takes the count from 2 to 3.
    for (int s = 0; s < 3598; ++s) {
        eng::Time::BeginFrame(1.0f);
        Frame(1.0f);
    }
    EXPECT_EQ(random->RebuildCount(), builds);
    for (int s = 0; s < 3; ++s) {
        eng::Time::BeginFrame(1.0f);
        Frame(1.0f);
    }
    EXPECT_EQ(random->RebuildCount(), builds + 1);
    EXPECT_EQ(Ids(random->RefreshMonsters()), (std::set<int>{1, 2, 4}));
}

TEST_F(XMonsterRandomTest, DrawsComeOnlyFromThePoolsAndEmptyPoolsGiveMinusOne) {
    auto* random = XMonsterRandom::SP();
    EXPECT_EQ(random->MonsterID(), -1) << "no rebuild yet: every pool is empty";
    // 101 rows give the capped shares, and without token rows every draw goes to the level pools.
    Table<XMonsterVoCfgMgr>(Rows(101, 0));
    random->Refresh(All());
    std::map<int, int> byLevel;
    for (int i = 0; i < 4000; ++i) {
        const int id = random->MonsterID();
        ASSERT_GE(id, 1000);
        ASSERT_LT(id, 1101);
        // Rows cycles the levels by position, so the remainder gives back the level: id 1004 is 4
        // % 3 = 1, level B.
        ++byLevel[(id - 1000) % 3];
        EXPECT_EQ(random->LastMonsterVo()->ID(), id);
    }
    // Shares A 0.3, B 0.45, C 0.25 are thresholds on one draw: C below 0.25, B from 0.25 to 0.45,
    // A above.
    EXPECT_NEAR(byLevel[0] / 4000.0, 0.55, 0.04);
    // B gets the width between the thresholds, 0.45 - 0.25 = 0.20, and A the rest, 1 - 0.45 =
    // 0.55. The margin of 0.04 is at least five standard deviations at 4000 draws, so the unseeded
    // generator does not make the test flicker.
    EXPECT_NEAR(byLevel[1] / 4000.0, 0.20, 0.04);
    EXPECT_NEAR(byLevel[2] / 4000.0, 0.25, 0.04);
}

} // namespace
