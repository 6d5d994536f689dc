// Seated monsters: taps, leaving with time gold and tokens, and the start-up settlement.
#include "game/userdata/cmd/EconomyFixture.h"

#include "game/config/XMonsterVoCfgMgr.h"
#include "game/config/XTokenVoCfgMgr.h"
#include "game/userdata/XDataManager.h"
#include "game/userdata/cmd/XMonsterLiveDeskCMD.h"
#include "game/userdata/rule/XCalculateMonsterGold.h"
#include "game/userdata/rule/XMonsterCData.h"
#include "game/userdata/rule/XRandomManager.h"

// Lessons of 1000, 5000 and 3600 seconds keep the cases apart: a short one for tapping to the end,
// a long one that a critical tap can't finish, and one with tokens. Weights 1000 and 500 leave
// most token draws empty, since they are counted out of 10000.
class XMonsterCDataTest : public EconomyFixture {
protected:
    void LoadTables() override {
        EconomyFixture::LoadTables();
        Table<XMonsterVoCfgMgr>(R"([
            {"id":1001,"time":1000,"gold":100,"token":[]},
            {"id":1002,"time":5000,"gold":100,"token":[]},
            {"id":1003,"time":3600,"gold":100,"token":[501,502]}])");
        Table<XTokenVoCfgMgr>(R"([{"id":501,"ownType":0,"ownID":1003,"weight":1000},
            {"id":502,"ownType":0,"ownID":1003,"weight":500}])");
    }
    // Seats a monster through the command, then moves its start so it has studied `studied` s.
    std::shared_ptr<XMonsterCData> Seat(int32_t monster, int32_t desk, int64_t studied) {
        // The caller creates the object empty and the command fills it; IsReady tells whether the
        // monster was really seated.
        auto data = std::make_shared<XMonsterCData>();
        Send(XEvent::UD_MonsterSitDesk, VLArgs::Of(monster, desk, data));
        EXPECT_TRUE(data->IsReady());
        // Moving the start back stands in for waiting. It has to follow the command, since there
        // is no seated record to change before it.
        data->RoomMonsterPo()->SetTime(XTimeManager::CurTime() - studied);
        return data;
    }
};

TEST_F(XMonsterCDataTest, NormalTapPaysFortyEightAndSkipsThreeHundredSeconds) {
    XRandomManager::Seed(1, 2, 3); // a first crit draw that is not 0
    auto data = Seat(1001, 10101, 500);
    EXPECT_EQ(Count(XEvent::CB_MonsterSitDesk), 1);
    EXPECT_TRUE(Main().HasMonster(1001));
    // The manager holds the very object passed in, so a tap through either pointer reaches the
    // same state.
    EXPECT_EQ(XRoomDataMgr::SP()->GetMonsterCData(10101), data);
    const XAttackResultVo& r = data->TouchAttack();
    EXPECT_EQ(r.AttackResult, XAttackResult::Attack_Normal);
    // A tap pays 1.6 times its share of the lesson: 100 * 1.6 * 300 / 1000 = 48.
    EXPECT_EQ(r.Gold, 48);
    EXPECT_EQ(data->CurTime(), 800); // 200 s left
    // Tap gold collects on the desk's furniture.
    EXPECT_EQ(Room().GetFurniturePo(10101)->Gold(), 48);
    EXPECT_TRUE(Room().IsDirty());
    // The next tap only has 200 s to skip.
    EXPECT_EQ(data->TouchAttack().Gold, 32);
    EXPECT_EQ(data->CurTime(), 1000);
    EXPECT_EQ(data->TouchAttack().Gold, 0);
}

TEST_F(XMonsterCDataTest, CriticalDTapWithEducationIsWorthThirtyThreeHundredSeconds) {
    // A draw of 0 would meet the empty sum of level A before reaching D, so the seed matters even
    // with a full rate for D.
    XRandomManager::Seed(1, 2, 3);
    auto data = Seat(1002, 10102, 0);
    data->MonsterAttr()->CritLevel = {0, 0, 0, 10000};
    // The reward adds 300 seconds to the 3000 of a level D tap.
    XMainDataMgr::EducationVideoReward = 1;
    const XAttackResultVo& r = data->TouchAttack();
    EXPECT_EQ(r.AttackResult, XAttackResult::Attack_CritLvD);
    EXPECT_EQ(data->CurTime(), 3300);
    EXPECT_EQ(r.Gold, static_cast<int64_t>(100.0 * double(1.6f) * 3300.0 / 5000.0));
    // Capped at the time left.
    data->TouchAttack();
    // The second tap is again worth 3300 seconds, but only 1700 are left.
    EXPECT_EQ(data->CurTime(), 5000);
}

TEST_F(XMonsterCDataTest, LeavingPaysTimeGoldAndDropsOnlyUnownedTokens) {
    Seat(1003, 10103, 3600);
    // Seeding right before the command keeps its token draw repeatable.
    XRandomManager::Seed(4, 5, 6);
    Send(XEvent::UD_MonsterLiveDesk, VLArgs::Of(1003, 10103));
    EXPECT_EQ(Room().GetFurniturePo(10103)->Gold(), 100);
    EXPECT_EQ(Room().GetMonsterPo(10103), nullptr);
    EXPECT_EQ(XRoomDataMgr::SP()->GetMonsterCData(10103), nullptr);
    const VLArgs* e = Last(XEvent::CB_MonsterLiveDesk);
    ASSERT_NE(e, nullptr);
    // The event carries the desk first and then the lesson's gold; the monster's id is not in the
    // first place, unlike in the command.
    EXPECT_EQ(e->GetInt(0), 10103);
    EXPECT_EQ(e->GetLong(1), 100);
    // Owned tokens are never drawn again; with both owned nothing drops.
    XMainDataMgr::SP()->AddToken([] {
        auto t = std::make_shared<XTokenPo>();
        t->SetTokenID(501);
        return t;
    }());
    const XMonsterVo* vo = XMonsterVoCfgMgr::SP()->GetConfig(1003);
    // Token 502 has 500 chances in 10000, so about ten of the 200 draws find it and the others
    // return null.
    for (int i = 0; i < 200; ++i) {
        const XTokenVo* t = XMonsterLiveDeskCMD::RandomTokenVo(*vo);
        if (t) {
            EXPECT_EQ(t->ID(), 502);
        }
    }
    XMainDataMgr::SP()->AddToken([] {
        auto t = std::make_shared<XTokenPo>();
        t->SetTokenID(502);
        return t;
    }());
    for (int i = 0; i < 50; ++i) EXPECT_EQ(XMonsterLiveDeskCMD::RandomTokenVo(*vo), nullptr);
    std::vector<const XTokenVo*> both{XTokenVoCfgMgr::SP()->GetConfig(501), XTokenVoCfgMgr::SP()->GetConfig(502)};
    // TokenForDraw works on the list it is given and ignores ownership, so 501 comes up here
    // although it is owned. Leaving out owned tokens is done in RandomTokenVo.
    EXPECT_EQ(XRandomManager::TokenForDraw(both, 999)->ID(), 501);
    EXPECT_EQ(XRandomManager::TokenForDraw(both, 1000)->ID(), 502);
    EXPECT_EQ(XRandomManager::TokenForDraw(both, 1499)->ID(), 502);
    EXPECT_EQ(XRandomManager::TokenForDraw(both, 1500), nullptr);
}

// The settlement at start-up must work from the saved room alone, because the seated objects do
// not exist yet.
TEST_F(XMonsterCDataTest, StartUpSettlesMonstersWhoseLessonEndedWithoutAttributes) {
    Seat(1003, 10104, 7200);                       // seated two hours ago, 3600 s lesson
    Seat(1002, 10105, 100);                        // still studying
    XRoomDataMgr::SP()->RemoveMonsterCData(10104); // as after a restart, before the room is built
    XRoomDataMgr::SP()->RemoveMonsterCData(10105);
    XDataManager::SP()->CalculateTimeData();
    EXPECT_EQ(Room().GetMonsterPo(10104), nullptr);
    // The monster sat for twice its lesson, yet it is paid once: time beyond the end earns
    // nothing.
    EXPECT_EQ(Room().GetFurniturePo(10104)->Gold(), 100);
    ASSERT_NE(Room().GetMonsterPo(10105), nullptr);
    // An unfinished lesson pays no part of its gold in advance.
    EXPECT_EQ(Room().GetFurniturePo(10105)->Gold(), 0);
}

TEST_F(XMonsterCDataTest, ASecondMonsterCannotTakeAnOccupiedDesk) {
    Seat(1001, 10106, 0);
    auto other = std::make_shared<XMonsterCData>();
    Send(XEvent::UD_MonsterSitDesk, VLArgs::Of(1002, 10106, other));
    // The refused object stays unfilled, which is how the caller learns that the desk was taken.
    EXPECT_FALSE(other->IsReady());
    EXPECT_EQ(Room().Monsters().size(), 1u);
}

// The calculation settles the JinZhu chance itself and writes the outcome into the attributes
// passed in, so each case uses a new object. A second call with the same one would start from the
// changed value.
TEST_F(XMonsterCDataTest, JinZhuBonusDoublesOrVanishesBeforeThePayout) {
    auto po = XMainDataMgr::CreateDefaultMonsterPo(1001);
    const XMonsterVo& vo = *XMonsterVoCfgMgr::SP()->GetConfig(1001);
    XMonsterGoldAttr sure;
    sure.JinZhuRate = 10000;
    sure.JinZhuValue = 5000;
    EXPECT_EQ(XCalculateMonsterGold::MonsterTimeGold(*po, vo, &sure), 200); // 5000 doubled: +100 %
    EXPECT_EQ(sure.JinZhuValue, 10000);
    XMonsterGoldAttr never;
    never.JinZhuValue = 5000;
    never.ZhaoRenYanValue = 2500;
    // The failed JinZhu bonus drops out before the sum, which leaves 2500, or 25 % on top of 100.
    EXPECT_EQ(XCalculateMonsterGold::MonsterTimeGold(*po, vo, &never), 125); // JinZhu fell to 0
    EXPECT_EQ(never.JinZhuValue, 0);
    // Without attributes the plain gold is paid.
    EXPECT_EQ(XCalculateMonsterGold::MonsterTimeGold(*po, vo, nullptr), 100);
}
