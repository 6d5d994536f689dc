/*
 * Checks that animation events reach the audio manager as sound operations, and that a plain
 * XAudio component comes with usable defaults. The first test builds a clip whose events name the
 * operations and carry the sound id, then runs whole application frames so that the animator fires
 * them. It looks at the manager before and after the stop events.
 */
#include <gtest/gtest.h>

#include "support/EngineState.h"

#include "engine/anim/Animator.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingletonRegistry.h"
#include "engine/core/Time.h"
#include "framework/audio/VLAudioManager.h"
#include "game/audio/XAnimatorAudio.h"
#include "game/audio/XAudio.h"

namespace {

class XAnimatorAudioTest : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    static void Clean() { ResetEngineState(); }
};

TEST_F(XAnimatorAudioTest, AnimationEventsPlayAndStopSoundsById) {
    // A card-dealing animation: a loop starts at 0.1 s, a tracked effect at 0.2 s, both stop at 0.4 s.
    auto clip = std::make_shared<eng::AnimationClip>("deal", 0.5f, false);
    clip->AddEvent({0.1f, "PlayLoop", "", 28013, 0.0f})
        .AddEvent({0.2f, "PlayOnecEndPlay", "", 28004, 0.0f})
        .AddEvent({0.2f, "PlayOnec", "", 28006, 0.0f})
        .AddEvent({0.4f, "StopLoop", "", 28013, 0.0f})
        .AddEvent({0.4f, "StopOnecEndPlay", "", 28004, 0.0f})
        .AddEvent({0.45f, "SendEvent", "Card", 28002, 0.0f}); // not a sound operation
    auto ctrl = std::make_shared<eng::AnimatorController>("cards");
    ctrl->AddState({"Deal", clip, 1.0f, ""});
    // The audio component sits on the same object as the animator, where the clip's events are
    // delivered.
    auto* go = eng::GameObject::Create("draw");
    go->AddComponent<XAnimatorAudio>();
    go->AddComponent<eng::Animator>(ctrl);
    VLAudioManager* mgr = VLAudioManager::SP();

    // Five frames of 0.05 s stop between the events at 0.2 s and those at 0.4 s.
    for (int i = 0; i < 5; ++i) eng::Application::Get().RunFrame(0.05f); // 0.25 s
    // A reference, so the check after the next frames sees the current entries and not a copy.
    const auto& tracked = mgr->TrackedEffects();
    EXPECT_EQ(tracked.count(28013), 1u);
    EXPECT_EQ(tracked.count(28004), 1u);
    EXPECT_EQ(mgr->EffectCount(), 3u); // plus the untracked one-shot
    // Brings the time to 0.55 s, past the stop events, the SendEvent and the end of the clip.
    for (int i = 0; i < 6; ++i) eng::Application::Get().RunFrame(0.05f);
    EXPECT_TRUE(tracked.empty());
    mgr->Update();
    // Also shows that SendEvent started no sound for 28002, or the count would be 2.
    EXPECT_EQ(mgr->EffectCount(), 1u); // only the one-shot copy remains
    EXPECT_EQ(mgr->EffectListHead()->AssetID(), 28006);
}

TEST_F(XAnimatorAudioTest, XAudioDefaultsToTheClickSoundOnce) {
    auto* go = eng::GameObject::Create("button");
    auto* audio = go->AddComponent<XAudio>();
    EXPECT_EQ(audio->AssetID(), 28006);
    EXPECT_EQ(audio->PlayMode(), VLAudioPlayMode::Onec);
    // Two calls give two separate copies, as the count of 2 below shows.
    audio->Play();
    audio->Play();
    EXPECT_EQ(VLAudioManager::SP()->EffectCount(), 2u);
    audio->Stop(); // one-shot copies cannot be stopped by id
    EXPECT_FALSE(VLAudioManager::SP()->EffectListHead()->IsDelete());
}

} // namespace
