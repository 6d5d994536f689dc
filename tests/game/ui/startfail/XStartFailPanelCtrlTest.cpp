// The start-up failure panel in the launch flow: a save the disk will not read (a folder, a FIFO
// in its place) stops the start with a panel that says what and where instead of a grey screen;
// 重试 brings the data up once the cause is gone, 退出 ends the game with a failure code.
#include "game/ui/startfail/XStartFailPanelCtrl.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>

#include "engine/core/RoutineHost.h"
#include "engine/core/Settings.h"
#include "framework/director/VLRoutineManager.h"
#include "game/config/GameSettings.h"
#include "game/launch/LaunchBehaviour.h"
#include "game/ui/UIScreenFixture.h"
#include "game/ui/XUIDefine.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/rule/XEconomySetup.h"

namespace {

// Each case puts something other than a plain file where a save belongs, calls
// LaunchBehaviour::onTimeCompleted by hand and watches the panel and the launch state. The
// obstacle has to be in place before that call, since the start reads the saves.
class XStartFailPanelCtrlTest : public UIScreenFixture {
protected:
    void SetUp() override {
        UIScreenFixture::SetUp();
        // The launch state is static and outlives a test, so it is reset both before and after
        // each one.
        LaunchBehaviour::ResetState();
        // The data folder must point at the test's own directory before any start, or the saves
        // would be looked for elsewhere.
        eng::Settings::Set(GameSettings::DATA_DIR, m_Dir.Str());
        auto* host = eng::GameObject::Create("RoutineHost")->AddComponent<eng::RoutineHost>();
        VLRoutineManager::Create(host);
        XUIDefine::Init();
        panel = VLUIMananger::SP()->GetUICtrl<XStartFailPanelCtrl>(XUIDefine::StartFailPanel);
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override {
        // The statics go first and the base fixture last, the reverse of SetUp, where the base
        // came first.
        VLRoutineManager::Destroy();
        XEconomySetup::Reset();
        LaunchBehaviour::ResetState();
        UIScreenFixture::TearDown();
    }
    // Joins all texts under the panel, one per line, so a check does not depend on which element
    // carries the words. It needs a view, so call it only once the panel is shown.
    std::string Shown() const {
        auto texts = eng::UITree::Texts(panel->GetView()->GetGameObject());
        std::string all;
        for (const auto& t : texts) all += t + "\n";
        return all;
    }

    // Runs the start and checks that the panel gives the general message, the path of the save,
    // the reason, the save folder and both button labels. The time limit covers the start itself
    // as well as the two frames after it.
    void ExpectPanelFor(const std::string& save, const std::string& reason) {
        auto start = std::chrono::steady_clock::now();
        LaunchBehaviour::onTimeCompleted(true);
        uitest::Frames(2);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << "no hang";
        ASSERT_TRUE(panel->IsShow());
        EXPECT_FALSE(LaunchBehaviour::PlayerDataReady());
        const std::string text = Shown();
        EXPECT_NE(text.find(LaunchBehaviour::START_FAILED_TEXT), std::string::npos) << text;
        EXPECT_NE(text.find(save), std::string::npos) << "names the file\n" << text;
        EXPECT_NE(text.find(reason), std::string::npos) << text;
        EXPECT_NE(text.find("存档文件夹：" + m_Dir.Str()), std::string::npos) << text;
        EXPECT_NE(text.find(XStartFailPanel::RETRY), std::string::npos);
        EXPECT_NE(text.find(XStartFailPanel::QUIT), std::string::npos);
    }

    XStartFailPanelCtrl* panel = nullptr;
};

TEST_F(XStartFailPanelCtrlTest, UnreadableSaveShowsWhatAndWhereAndRetryStartsOnceItIsMended) {
    const std::string save = m_Dir.File("XRoomData.vl");
    std::filesystem::create_directory(save);
    ExpectPanelFor(save, "folder");

    // The folder is still there, so this retry runs into the same failure and the panel must be up
    // again right after the tap.
    Tap(panel->GetView()->RetryBtn());
    ASSERT_TRUE(panel->IsShow()) << "still broken: shown again";
    EXPECT_FALSE(LaunchBehaviour::PlayerDataReady());

    // remove deletes a directory only when it is empty, so this also relies on the failed starts
    // having put nothing inside.
    std::filesystem::remove(save);
    Tap(panel->GetView()->RetryBtn());
    uitest::Frames(2);
    EXPECT_TRUE(LaunchBehaviour::PlayerDataReady());
    EXPECT_FALSE(panel->IsShow());
    ASSERT_NE(XMainDataMgr::MainUD(), nullptr);
    // The flush writes the records out, so the next check can find a regular file where the folder
    // stood.
    ASSERT_TRUE(XDataManager::SP()->FlushAll());
    EXPECT_TRUE(std::filesystem::is_regular_file(save)) << "the room record starts and is saved";
}

// Opening a FIFO for reading normally blocks until someone opens it for writing, and nobody does
// here, so the start has to notice the file type instead of waiting.
TEST_F(XStartFailPanelCtrlTest, FifoInPlaceOfASaveDoesNotHangTheStart) {
    const std::string save = m_Dir.File("XTaskData.vl");
    ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0);
    ExpectPanelFor(save, "not a plain file");
}

TEST_F(XStartFailPanelCtrlTest, QuitEndsTheGameWithAFailureCode) {
    std::filesystem::create_directory(m_Dir.File("XMainData.vl"));
    LaunchBehaviour::onTimeCompleted(true);
    uitest::Frames(2);
    ASSERT_TRUE(panel->IsShow());
    Tap(panel->GetView()->QuitBtn());
    auto& app = eng::Application::Get();
    EXPECT_TRUE(app.QuitRequested());
    eng::Application::Options o;
    o.headless = true;
    // The quit was requested before Run, so the loop has little to do; the limit of one frame
    // keeps the test finite in any case. The exit code chosen by the tap must survive until Run
    // returns.
    o.maxFrames = 1;
    app.Configure(o);
    EXPECT_EQ(app.Run(), LaunchBehaviour::EXIT_START_FAILED);
}

} // namespace

namespace {
// No button is tapped here: the run simply reaches its frame limit, and the exit code has to come
// from the recorded start failure.
TEST_F(XStartFailPanelCtrlTest, RunThatEndsWhileTheStartIsFailedEndsWithAFailureCode) {
    std::filesystem::create_directory(m_Dir.File("XMainData.vl"));
    LaunchBehaviour::onTimeCompleted(true);
    ASSERT_FALSE(LaunchBehaviour::StartFailure().empty());
    auto& app = eng::Application::Get();
    eng::Application::Options o;
    o.headless = true;
    o.maxFrames = 3; // the headless time limit, not the panel's button
    app.Configure(o);
    EXPECT_EQ(app.Run(), LaunchBehaviour::EXIT_START_FAILED);
}
} // namespace
