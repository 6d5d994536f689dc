// The guide engine on tables of the test's own: where each group starts, what starts it, that
// the next row runs one frame after a step ends, that progress is saved only where a row says so
// (and with the step that earned it), that the guide screens live exactly while a group is
// unfinished, and how table faults are refused without stopping the game.
#include "game/guide/GuideFixture.h"

#include "game/ui/XUIDefine.h"
#include "game/ui/recruitment/XRecruitmentPanelCtrl.h"

namespace {

class XGuideManagerTest : public GuideFixture {};

TEST_F(XGuideManagerTest, EachUnfinishedGroupStartsAtItsSavedRowOrItsLowestIdAndScreensComeOnlyWithOne) {
    Table(Row(1, 1, 2, "TStep", "GameStart") + "," + Row(1, 2, 3, "TStep") + "," + Row(1, 3, 0, "TStep", "GameStart") +
          "," + Row(2, 4, 0, "TStep", "GameStart") + "," + Row(2, 9, 0, "TStep") + "," +
          Row(3, 1, 0, "TStep", "GameStart"));
    SaveGuide("1", 3);
    SaveGuide("3", -1);
    XGuideManager::SP()->Start();
    ASSERT_EQ(XGuideManager::SP()->GuideItems().size(), 2u);
    EXPECT_EQ(Item(1)->StartVo()->ID(), 3) << "the saved row";
    EXPECT_EQ(Item(2)->StartVo()->ID(), 4) << "the lowest id, not the first listed";
    EXPECT_EQ(Item(3), nullptr) << "finished";
    EXPECT_EQ(m_Creates, (std::vector<int32_t>{XUIDefine::GuidePanel, XUIDefine::GuideMaskPanel}));
    // Waiting for their trigger, nothing runs.
    Frames(3);
    EXPECT_TRUE(m_Log.lines.empty());
    EXPECT_TRUE(m_Errors.empty());
}

TEST_F(XGuideManagerTest, APlayerWhoFinishedEveryGroupGetsNoItemAndNoScreen) {
    Table(Row(1, 1, 0, "TStep", "GameStart") + "," + Row(2, 1, 0, "TStep", "GameStart"));
    SaveGuide("1", -1);
    SaveGuide("2", -1);
    XGuideManager::SP()->Start();
    RoomStart();
    Frames(3);
    EXPECT_TRUE(XGuideManager::SP()->GuideItems().empty());
    EXPECT_FALSE(XGuideManager::SP()->HasScreens());
    EXPECT_TRUE(m_Creates.empty());
    EXPECT_TRUE(m_Log.lines.empty());
}

TEST_F(XGuideManagerTest, TheNextRowRunsOneFrameAfterAStepEndsEvenWhenItEndsInsideExecute) {
    Table(Row(1, 1, 2, "TStep", "GameStart") + "," + Row(1, 2, 3, "TNow") + "," + Row(1, 3, 0, "TStep"));
    XGuideManager::SP()->Start();
    Frames(1);
    RoomStart();
    ASSERT_EQ(m_Log.lines, (std::vector<std::string>{"run 1.1"}));
    XGuideManager::SP()->NextGuideStep(1);
    EXPECT_EQ(m_Log.lines.size(), 1u) << "not at once";
    Frames(1);
    // Row 1 is destroyed and row 2 runs; row 2 ends inside its Execute, row 3 waits a frame more.
    EXPECT_EQ(m_Log.lines, (std::vector<std::string>{"run 1.1", "end 1.1", "run 1.2"}));
    Frames(1);
    EXPECT_EQ(m_Log.lines, (std::vector<std::string>{"run 1.1", "end 1.1", "run 1.2", "end 1.2", "run 1.3"}));
    ASSERT_EQ(m_Log.runFrames.size(), 3u);
    EXPECT_EQ(m_Log.runFrames[2] - m_Log.runFrames[1], 1);
}

TEST_F(XGuideManagerTest, ProgressIsSavedOnlyOnRowsThatSaySoAndTheLastSaveComesBeforeTheScreensGo) {
    Table(Row(1, 1, 2, "TStep", "GameStart") + "," + Row(1, 2, 3, "TStep", "", true, 3) + "," +
          Row(1, 3, 0, "TStep", "GameStart", true, -1) + "," + Row(2, 1, 0, "TStep", "GameStart", true, -1));
    XGuideManager::SP()->Start();
    RoomStart();
    XGuideManager::SP()->NextGuideStep(1);
    Frames(2);
    EXPECT_EQ(Saved(1), 0) << "row 1 does not save";
    XGuideManager::SP()->NextGuideStep(1);
    // Saved with the step that ends, before the next row runs: what the step gave and the saved
    // row go to disk in one write.
    EXPECT_EQ(Saved(1), 3);
    Frames(2);
    EXPECT_EQ(CurRow(1), 3);
    XGuideManager::SP()->NextGuideStep(2);
    Frames(2);
    EXPECT_EQ(Saved(2), -1);
    EXPECT_EQ(Item(2), nullptr);
    EXPECT_TRUE(m_Destroys.empty()) << "group 1 is still running";
    XGuideManager::SP()->NextGuideStep(1);
    Frames(2);
    EXPECT_EQ(Saved(1), -1);
    EXPECT_TRUE(XGuideManager::SP()->GuideItems().empty());
    EXPECT_EQ(m_Destroys, (std::vector<int32_t>{XUIDefine::GuidePanel, XUIDefine::GuideMaskPanel}));
    EXPECT_EQ(m_Log.lines.back(), "end 1.3");
}

TEST_F(XGuideManagerTest, TwoGameStartGroupsStartOnTheSameRoomStartAndTheTriggerGoesWithIt) {
    Table(Row(1, 1, 0, "TStep", "GameStart") + "," + Row(2, 1, 0, "TStep", "GameStart"));
    XGuideManager::SP()->Start();
    RoomStart();
    EXPECT_TRUE(Ran("1.1"));
    EXPECT_TRUE(Ran("2.1"));
    EXPECT_EQ(Item(1)->Trigger(), nullptr);
    // A later Room_Start (the room loaded again) starts nothing twice.
    RoomStart();
    Frames(1);
    EXPECT_EQ(m_Log.lines.size(), 2u);
    EXPECT_EQ(XEventManager::HandlerCount(XEvent::Room_Start), 0u);
}

TEST_F(XGuideManagerTest, AUITriggerGroupStartsOneFrameAfterItsScreenReachesTheCanvasNotWhenItIsCreated) {
    Register<XRecruitmentPanelCtrl>(XUIDefine::RecruitmentPanel);
    Table(Row(1, 1, 0, "TStep", "UITrigger", true, -1, XUIDefine::RecruitmentPanel));
    XGuideManager::SP()->Start();
    VLEventManager::SP()->ExecuteEvent(VLUIEvent::UICreate, VLArgs::Of(XUIDefine::RecruitmentPanel));
    Frames(3);
    EXPECT_TRUE(m_Log.lines.empty()) << "created is not shown";
    RoomStart();
    EXPECT_TRUE(m_Log.lines.empty()) << "not a game-start group";
    Show(XUIDefine::RecruitmentPanel);
    EXPECT_TRUE(m_Log.lines.empty()) << "one frame later";
    Frames(1);
    EXPECT_TRUE(Ran("1.1"));
}

TEST_F(XGuideManagerTest, TwoAdvancesOfOneStepMoveTheGroupOnceAndAGroupWithoutItemIgnoresThem) {
    Table(Row(1, 1, 2, "TStep", "GameStart") + "," + Row(1, 2, 3, "TStep") + "," + Row(1, 3, 0, "TStep"));
    XGuideManager::SP()->Start();
    RoomStart();
    // A double tap on the dialog: both taps reach the guide in the same frame.
    XGuideManager::SP()->NextGuideStep(1);
    XGuideManager::SP()->NextGuideStep(1);
    Frames(3);
    EXPECT_EQ(CurRow(1), 2);
    XGuideManager::SP()->NextGuideStep(7);
    Frames(2);
    EXPECT_EQ(CurRow(1), 2);
}

TEST_F(XGuideManagerTest, TableFaultsAreLoggedAndTheirGroupLeftWhileTheOthersRun) {
    Table(Row(1, 1, 2, "TStep", "GameStart") + "," + Row(1, 2, 0, "XDance") + "," + Row(2, 1, 0, "TStep", "OnTap") +
          "," + Row(3, 1, 0, "TStep", "GameStart") + "," + Row(4, 1, 0, "TStep", "GameStart"));
    SaveGuide("3", 8); // a row the group lacks: starting over would give its rewards again
    XGuideManager::SP()->Start();
    EXPECT_TRUE(Logged("trigger \"OnTap\""));
    EXPECT_TRUE(Logged("group 3 was saved at row 8"));
    EXPECT_EQ(Item(2), nullptr);
    EXPECT_EQ(Item(3), nullptr);
    RoomStart();
    EXPECT_TRUE(Ran("4.1"));
    XGuideManager::SP()->NextGuideStep(1);
    Frames(2);
    EXPECT_TRUE(Logged("\"XDance\", which is not registered"));
    EXPECT_EQ(Item(1), nullptr) << "the group stops instead of waiting for good";
    EXPECT_NE(Item(4), nullptr);
}

} // namespace
