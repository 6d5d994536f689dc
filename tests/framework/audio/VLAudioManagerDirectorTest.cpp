// The audio manager as the director creates it (on the director's host, updated after the scheduler):
// the manager's own tests in VLAudioManagerTest run it without the director.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingletonRegistry.h"
#include "engine/render/Screen.h"
#include "framework/audio/VLAudioManager.h"
#include "framework/director/VLDirector.h"
#include "framework/director/VLLaunchApp.h"

namespace {

struct QuietLaunch : VLLaunchApp {
    void StartUp() override {}
};

class VLAudioManagerDirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clean();
        VLLaunchApp::Register("Tests", "ProbeLaunch", [] { return std::make_unique<QuietLaunch>(); });
        eng::Resources::SetRoot(std::string(MS_SOURCE_DIR) + "/tests/fixtures/director/good");
    }
    void TearDown() override {
        Clean();
        eng::Resources::SetRoot(std::string(MS_SOURCE_DIR) + "/assets");
        eng::Screen::SetSize(640, 1136);
    }
    static void Clean() {
        VLDirector::Reset();
        eng::SceneManager::Reset();
        eng::SingletonRegistry::ResetAll();
        eng::Application::Get().Reset();
        VLLaunchApp::ClearRegistry();
    }
};

TEST_F(VLAudioManagerDirectorTest, DirectorHostCarriesThePlayersAndTheLoopEndsEffects) {
    VLDirector* director = VLDirector::Create();
    ASSERT_TRUE(VLAudioManager::Exists());
    VLAudioManager* mgr = VLAudioManager::SP();
    EXPECT_EQ(mgr->AudioRoot(), director->Root()->GetGameObject());
    mgr->PlaySound(28006, VLAudioPlayMode::OnecEndPlay); // the click: well under a second
    EXPECT_EQ(mgr->TrackedEffects().size(), 1u);
    // Only the frame loop runs: the director's late-frame hook updates the manager.
    for (int i = 0; i < 60; ++i) eng::Application::Get().RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(mgr->TrackedEffects().empty());
    EXPECT_EQ(mgr->EffectCount(), 0u);
}

} // namespace
