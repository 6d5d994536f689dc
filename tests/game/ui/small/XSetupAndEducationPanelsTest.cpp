// Settings and education on the headless game: the sound switch flips the saved mute flag and
// shows the other button, the fullscreen switch flips the window's state, the data folder and
// version are shown; education closes after its video whatever the answer and grants nothing
// without a watched video.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/GameSettings.h"
#include "game/launch/XGameBoot.h"
#include "game/ui/small/SmallPanelFixture.h"
#include "game/ui/small/XEducationPanelCtrl.h"
#include "game/ui/small/XSetupPanelCtrl.h"

namespace {

class XSetupAndEducationPanelsTest : public SmallPanelFixture {};

TEST_F(XSetupAndEducationPanelsTest, SoundAndFullscreenSwitchBothWaysAndThePathsShow) {
    ASSERT_FALSE(Main().Sound());
    Open(XUIDefine::SetupPanel);
    XSetupPanel* view = Ctrl<XSetupPanelCtrl>(XUIDefine::SetupPanel)->GetView();
    EXPECT_FALSE(view->m_OpenSoundBtn->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(view->m_CloseSoundBtn->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(view->m_DataDirTxt->GetText(), GameSettings::DataDir());
    EXPECT_NE(view->m_VersionTxt->GetText().find(XGameBoot::Version()), std::string::npos);
    Shot("50010-settings");

    Tap(view->m_CloseSoundBtn);
    EXPECT_TRUE(Main().Sound()) << "muted";
    ASSERT_TRUE(XDataManager::SP()->FlushAll());
    EXPECT_TRUE(ReadRecord<XMainPo>(XMainUD::FILE_NAME).Sound()) << "the flag is saved";
    EXPECT_TRUE(view->m_OpenSoundBtn->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(view->m_CloseSoundBtn->GetGameObject()->IsActiveSelf());
    Tap(view->m_OpenSoundBtn);
    EXPECT_FALSE(Main().Sound());

    const bool full = eng::Platform::IsFullscreen();
    Tap(view->m_FullscreenBtn);
    EXPECT_EQ(eng::Platform::IsFullscreen(), !full);
    EXPECT_EQ(view->m_FullscreenTxt->GetText(), full ? "开启" : "关闭");
    Tap(view->m_FullscreenBtn);
    EXPECT_EQ(eng::Platform::IsFullscreen(), full);
}

TEST_F(XSetupAndEducationPanelsTest, EducationWithoutAVideoGrantsNothingAndCancelCloses) {
    // No ad service in this fixture: the ads utility tells the player and never answers, so the
    // panel waits and nothing is granted. (The watched and closed videos are in the game tests.)
    std::vector<int> educations;
    XEventManager::AddEvent(XEventManager::XEventHandler::FromLambda([&](const VLArgs&) { educations.push_back(1); }),
                            XEvent::CB_Education);
    Open(XUIDefine::EducationPanel);
    auto* ctrl = Ctrl<XEducationPanelCtrl>(XUIDefine::EducationPanel);
    Shot("50022-education");
    Tap(ctrl->GetView()->m_CancelBtn);
    EXPECT_FALSE(ctrl->IsShow());
    // The player's answer to a missing video is a dialog of the ads utility, which may cover the
    // panel; the panel itself stays for a video that never comes.
    Open(XUIDefine::EducationPanel);
    Tap(ctrl->GetView()->m_ConfirmBtn);
    uitest::Frames(10);
    EXPECT_TRUE(educations.empty());
    EXPECT_EQ(XMainDataMgr::EducationVideoReward, 0);
    EXPECT_TRUE(ctrl->IsShow());
}

} // namespace
