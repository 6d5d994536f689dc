/*
 * Checks that a button's clicks play the click sound for as long as its XButtonAudio component
 * exists. Clicks are handed straight to the button, and the audio manager's effect count tells how
 * many sounds they started.
 */
#include <gtest/gtest.h>

#include "support/EngineState.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingletonRegistry.h"
#include "engine/input/EventData.h"
#include "engine/ui/Button.h"
#include "framework/audio/VLAudioManager.h"
#include "game/audio/XButtonAudio.h"

namespace {

// Resets the engine state on both sides, since the effect counts below assume a manager with no
// sounds in it.
class XButtonAudioTest : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    static void Clean() { ResetEngineState(); }
};

TEST_F(XButtonAudioTest, EveryClickPlaysTheClickSoundUntilTheComponentGoes) {
    auto* go = eng::GameObject::Create("btn");
    auto* button = go->AddComponent<eng::Button>();
    auto* audio = go->AddComponent<XButtonAudio>();
    eng::PointerEventData click;
    button->OnPointerClick(click);
    button->OnPointerClick(click);
    VLAudioManager* mgr = VLAudioManager::SP();
    ASSERT_EQ(mgr->EffectCount(), 2u); // one one-shot copy per click
    EXPECT_EQ(mgr->EffectListHead()->AssetID(), 28006);
    eng::Destroy(audio);
    // Destroy is deferred, so a frame has to run before the component is really gone. A click
    // before that could still play.
    eng::Application::Get().RunFrame(0.01f);
    button->OnPointerClick(click);
    EXPECT_EQ(mgr->EffectCount(), 2u); // no sound once the component is gone
}

} // namespace
