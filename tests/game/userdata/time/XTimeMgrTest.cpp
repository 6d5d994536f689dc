// The one-second clock: daily reset, rests, research and the start-up settlement.
#include "game/userdata/cmd/EconomyFixture.h"

#include "game/userdata/XDataManager.h"
#include "game/userdata/cmd/XCertificateBuyCMD.h"
#include "game/userdata/time/XTimeMgr.h"

using XTimeMgrTest = EconomyFixture;

namespace {
// The caller picks the start time, which places the research just short of its end or beyond it.
std::shared_ptr<XBookRDPo> Research(int64_t start) {
    auto rd = std::make_shared<XBookRDPo>();
    rd->SetRDItems({20001, 9003, 9007});
    rd->SetRDTime(start);
    rd->SetRDType(static_cast<int32_t>(XBookRDType::Dev));
    return rd;
}
} // namespace

TEST_F(XTimeMgrTest, ResetBoundaryIsHour24PlusADay) {
    // A new player's day starts at midnight of the first server day.
    EXPECT_EQ(Main().Hour24(), T0 - 8 * 3600);
    EXPECT_EQ(XTimeMgr::SP()->NextTime24(), Main().Hour24() + 86400);
}

TEST_F(XTimeMgrTest, ThreeDaysAwayRunOneResetPerTick) {
    // Makes the daily video count non-zero, so the 0 after the reset means something.
    for (int i = 0; i < 3; ++i) Send(XEvent::UD_CertificateBuy, VLArgs::Of(XReceiveCertificateEnum::VideoRewarded));
    int64_t day0 = Main().Hour24();
    Advance(3 * 86400);
    // One tick makes up one day only, however far the clock has jumped, so three missed days need
    // three ticks.
    XTimeMgr::SP()->timer(0);
    EXPECT_EQ(Main().DailyCertificateVideoCount(), 0);
    EXPECT_EQ(Main().Hour24(), day0 + 86400);
    XTimeMgr::SP()->timer(0);
    XTimeMgr::SP()->timer(0);
    EXPECT_EQ(Main().Hour24(), day0 + 3 * 86400);
    // The clock stands at 08:00 on day 3 while the next reset is at day0 + 4 days, 16 hours ahead,
    // so a fourth tick changes nothing.
    XTimeMgr::SP()->timer(0);
    EXPECT_EQ(Main().Hour24(), day0 + 3 * 86400); // the next reset is in the future now
    EXPECT_EQ(Count(XEvent::CB_WorkTask24Hour), 3);
    EXPECT_EQ(Count(XEvent::CB_MarketRefresh), 3);
}

TEST_F(XTimeMgrTest, RestsEndAfterTheirLengthButNotAtZero) {
    XMainDataMgr::SP()->UnLockTeacher(20001);
    XMainDataMgr::SP()->UnLockTeacher(20002);
    auto resting = Main().GetTeacherPo(20001);
    resting->SetDevType(static_cast<int32_t>(XTeacherRDType::Cooling));
    resting->SetDevTime(7200);
    // Starts 7199 s into a 7200 s rest, so the first tick must leave it alone and the one after
    // Advance(1) must end it.
    resting->SetDevTiming(XTimeManager::CurTime() - 7199);
    auto zero = Main().GetTeacherPo(20002);
    zero->SetDevType(static_cast<int32_t>(XTeacherRDType::Cooling));
    // A length of 0 does not count as elapsed, even 100000 s after the start; this teacher has to
    // stay in Cooling.
    zero->SetDevTime(0);
    zero->SetDevTiming(XTimeManager::CurTime() - 100000);
    XTimeMgr::SP()->timer(0);
    EXPECT_EQ(resting->DevType(), static_cast<int32_t>(XTeacherRDType::Cooling));
    Advance(1);
    XTimeMgr::SP()->timer(0);
    EXPECT_EQ(resting->DevType(), static_cast<int32_t>(XTeacherRDType::Idle));
    EXPECT_EQ(resting->DevTime(), 0);
    EXPECT_EQ(resting->DevTiming(), 0);
    EXPECT_EQ(zero->DevType(), static_cast<int32_t>(XTeacherRDType::Cooling));
    const VLArgs* e = Last(XEvent::CB_TeacherCoolTime);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetInt(0), 20001);
    EXPECT_FALSE(e->GetBool(1));
    EXPECT_TRUE(Main().IsDirty());
}

TEST_F(XTimeMgrTest, ResearchEndsAtSevenThousandTwoHundredSeconds) {
    Main().AddBookRD(20101, Research(XTimeManager::CurTime() - 7199));
    XTimeMgr::SP()->timer(0);
    EXPECT_EQ(Main().GetBookRDPo(20101)->RDType(), static_cast<int32_t>(XBookRDType::Dev));
    // At exactly 7200 s the research is over; the limit itself counts as reached.
    Advance(1);
    XTimeMgr::SP()->timer(0);
    EXPECT_EQ(Main().GetBookRDPo(20101)->RDType(), static_cast<int32_t>(XBookRDType::End));
    EXPECT_EQ(Main().GetBookRDPo(20101)->RDTime(), 0);
    const VLArgs* e = Last(XEvent::CB_BookRDComplete);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->GetInt(0), 20101);
    EXPECT_EQ(e->GetEnum<XBookRDType>(1), XBookRDType::End);
}

TEST_F(XTimeMgrTest, StartUpSettlementRunsOneTickAndTheTimerRunsEverySecond) {
    // 9000 s is past the 7200 s limit, so the settlement alone has to finish it.
    Main().AddBookRD(20102, Research(XTimeManager::CurTime() - 9000));
    XDataManager::SP()->CalculateTimeData();
    EXPECT_EQ(Main().GetBookRDPo(20102)->RDType(), static_cast<int32_t>(XBookRDType::End));
    Main().AddBookRD(20103, Research(XTimeManager::CurTime() - 7199));
    // Has to come before the schedule update: it brings the research from 7199 to 7200 s, and the
    // tick that follows reads that time.
    eng::Time::BeginFrame(1.0f); // the running second moves the game clock too
    VLSchedule::SP()->Update(1.0f);
    EXPECT_EQ(Main().GetBookRDPo(20103)->RDType(), static_cast<int32_t>(XBookRDType::End));
}
