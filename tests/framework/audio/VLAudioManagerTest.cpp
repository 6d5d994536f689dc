/*
 * Runs the audio manager on a plain root object, without the director, and checks what it plays
 * and when it lets go of it. The fixture resets the engine state, creates the manager and gives it
 * a clip provider that builds short silent clips, so no asset is read. Time moves only through
 * Frames(), which runs an engine frame and then the manager's update. The tests then look at the
 * music, at the list of effects (newest at the head), at the map of effects tracked by id and at
 * the players left on the root object.
 */
#include <gtest/gtest.h>

#include "support/EngineState.h"

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingletonRegistry.h"
#include "engine/core/Time.h"
#include "framework/audio/VLAudioManager.h"
#include "framework/audio/VLAudioSource.h"

namespace {

// One simulated frame. A 0.5 s clip therefore lasts 10 frames and a 2 s clip 40.
constexpr float STEP = 0.05f;

class VLAudioManagerTest : public ::testing::Test {
protected:
    // The state is cleaned before as well as after each test, because the manager and the engine
    // are process-wide and may carry something over from an earlier test.
    void SetUp() override {
        Clean();
        m_Root = eng::GameObject::Create("VLDirector");
        m_Mgr = VLAudioManager::Create(m_Root);
        // Short clips keep the timing cases quick: 0.5 s effects, 2 s music.
        m_Mgr->SetClipProvider([this](int id) -> std::shared_ptr<eng::AudioClip> {
            // Id 404 plays the part of an asset that cannot be found.
            if (id == 404) return nullptr;
            // The reference into the map lets the new clip be stored in place, so a later request
            // for the same id gets the same clip object.
            auto& clip = m_Clips[id];
            // At 1000 samples per second, 500 samples last 0.5 s and 2000 last 2 s. Ids from 28100
            // up get the long clip, including the effects 28105 and 28106.
            if (!clip)
                clip = eng::AudioClip::FromPcm(std::to_string(id), std::vector<int16_t>(id < 28100 ? 500 : 2000), 1000);
            return clip;
        });
    }
    void TearDown() override { Clean(); }
    static void Clean() { ResetEngineState(); }
    // Frames with the manager's update after them, as the director runs it.
    void Frames(float seconds) {
        // Adding 0.5 rounds to the nearest frame count. A plain cast could turn 0.3 / 0.05 into 5
        // frames when the quotient falls just below 6.
        for (int i = 0; i < static_cast<int>(seconds / STEP + 0.5f); ++i) {
            eng::Application::Get().RunFrame(STEP);
            m_Mgr->Update();
        }
    }
    // Counts the audio sources on the root object. A component being destroyed can still be listed
    // there, so it is left out.
    int Players() const {
        int n = 0;
        for (auto& c : m_Root->GetComponents())
            n += dynamic_cast<eng::AudioSource*>(c.get()) && !c->IsDestroying() ? 1 : 0;
        return n;
    }
    // Reads the volume the backend holds for the voice, not the one stored in the source. The cast
    // needs the null backend to be the active one.
    float VolumeOf(VLBaseAudio* a) const {
        return static_cast<eng::NullAudioBackend&>(eng::AudioDevice::Backend()).VolumeOf(a->Player()->Voice());
    }

    eng::GameObject* m_Root = nullptr;
    VLAudioManager* m_Mgr = nullptr;
    std::unordered_map<int, std::shared_ptr<eng::AudioClip>> m_Clips;
};

// Music has one audio object and one player for its whole life: the playing id is left alone, and
// another id changes the clip on the same pair.
TEST_F(VLAudioManagerTest, SameMusicIsNotRestartedAndAnotherReusesThePlayer) {
    m_Mgr->PlayMusic(0);
    // Id 0 creates no music object at all.
    EXPECT_EQ(m_Mgr->Music(), nullptr);
    m_Mgr->PlayMusic(28101);
    VLBaseAudio* music = m_Mgr->Music();
    ASSERT_NE(music, nullptr);
    eng::AudioSource* player = music->Player();
    // The voice changes when playback starts anew, so comparing it tells a running clip from a
    // restarted one.
    int voice = player->Voice();
    EXPECT_TRUE(player->IsLoop());
    Frames(1.0f);
    m_Mgr->PlayMusic(28101);
    EXPECT_EQ(player->Voice(), voice); // not restarted
    EXPECT_TRUE(music->IsPlaying());
    m_Mgr->PlayMusic(28113);
    EXPECT_EQ(m_Mgr->Music(), music);
    EXPECT_EQ(music->Player(), player);
    EXPECT_EQ(music->AssetID(), 28113);
    EXPECT_NE(player->Voice(), voice);
    Frames(5.0f); // longer than the clip: it loops
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(m_Mgr->EffectCount(), 0u); // the music is not an effect
    m_Mgr->SetMusicVolume(0);
    EXPECT_FLOAT_EQ(player->GetVolume(), 0.0f);
}

// While a tracked copy is playing, further requests for its id are ignored. The request at 0.3 s
// does not extend it: the clip still ends at 0.5 s, before the check at 0.6 s.
TEST_F(VLAudioManagerTest, OnecEndPlayPlaysOneCopyUntilItEnds) {
    m_Mgr->PlaySound(28007, VLAudioPlayMode::OnecEndPlay);
    m_Mgr->PlaySound(28007, VLAudioPlayMode::OnecEndPlay);
    EXPECT_EQ(m_Mgr->EffectCount(), 1u);
    EXPECT_EQ(Players(), 1);
    Frames(0.3f);
    m_Mgr->PlaySound(28007, VLAudioPlayMode::OnecEndPlay);
    EXPECT_EQ(m_Mgr->EffectCount(), 1u);
    Frames(0.3f); // it ends: forgotten, then destroyed on the next update
    EXPECT_TRUE(m_Mgr->TrackedEffects().empty());
    Frames(0.1f);
    EXPECT_EQ(m_Mgr->EffectCount(), 0u);
    EXPECT_EQ(Players(), 0);
    m_Mgr->PlaySound(28007, VLAudioPlayMode::OnecEndPlay);
    ASSERT_EQ(m_Mgr->EffectCount(), 1u);
    EXPECT_TRUE(m_Mgr->EffectListHead()->IsPlaying());
}

// The restart at 0.4 s reuses the same effect object. At 0.7 s the new run is 0.3 s old and still
// playing; at 1.0 s it would be 0.6 s old, so it has ended and is no longer tracked.
TEST_F(VLAudioManagerTest, OnecRestartStartsThePlayingSoundAgain) {
    m_Mgr->PlaySound(28009, VLAudioPlayMode::OnecRestart);
    VLBaseAudio* effect = m_Mgr->EffectListHead();
    Frames(0.4f);
    m_Mgr->PlaySound(28009, VLAudioPlayMode::OnecRestart);
    EXPECT_EQ(m_Mgr->EffectListHead(), effect);
    EXPECT_EQ(m_Mgr->EffectCount(), 1u);
    Frames(0.3f); // 0.7 s after the first start: only still playing because it restarted
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(m_Mgr->TrackedEffects().count(28009), 1u);
    Frames(0.3f);
    EXPECT_EQ(m_Mgr->TrackedEffects().count(28009), 0u);
}

// With the sound volume at 0 a one-shot copy is not even created, since nobody would hear it
// before it ends. A loop must start, because it has to become audible when the volume comes back.
TEST_F(VLAudioManagerTest, MutedEffectsSkipOnecButLoopStillStarts) {
    m_Mgr->SetSoundVolume(0);
    m_Mgr->PlaySound(28012, VLAudioPlayMode::Onec);
    EXPECT_EQ(m_Mgr->EffectCount(), 0u);
    EXPECT_EQ(Players(), 0);
    m_Mgr->PlaySound(28012, VLAudioPlayMode::OnecEndPlay); // only Onec is skipped
    m_Mgr->PlaySound(28105, VLAudioPlayMode::Loop);
    ASSERT_EQ(m_Mgr->EffectCount(), 2u);
    // New effects go in at the head, so the loop comes before 28012.
    VLBaseAudio* loop = m_Mgr->EffectListHead();
    EXPECT_EQ(loop->AssetID(), 28105);
    EXPECT_TRUE(loop->IsPlaying());
    EXPECT_FLOAT_EQ(VolumeOf(loop), 0.0f);
    // Volumes are given as 0 to 100 and reach the voice as 0 to 1. A tracked loop follows the
    // change at once.
    m_Mgr->SetSoundVolume(100);
    EXPECT_FLOAT_EQ(VolumeOf(loop), 1.0f);
    Frames(3.0f); // loops never end by themselves
    EXPECT_TRUE(loop->IsPlaying());
    m_Mgr->StopSound(28105);
    EXPECT_FALSE(loop->IsPlaying());
    // One update removes the stopped loop. 28012 ended by itself during the 3 s above, so the list
    // is empty.
    Frames(0.05f);
    EXPECT_EQ(m_Mgr->EffectCount(), 0u);
}

// Each Onec request makes its own copy. Copies are not tracked by id, so neither a later volume
// change nor StopSound reaches them.
TEST_F(VLAudioManagerTest, OnecCopiesAreSeparateKeepTheirVolumeAndGoAfterTheirEnd) {
    m_Mgr->PlaySound(28006, VLAudioPlayMode::Onec);
    m_Mgr->SetSoundVolume(50);
    m_Mgr->PlaySound(28006, VLAudioPlayMode::Onec);
    ASSERT_EQ(m_Mgr->EffectCount(), 2u);
    EXPECT_TRUE(m_Mgr->TrackedEffects().empty());
    VLBaseAudio* newest = m_Mgr->EffectListHead();
    VLBaseAudio* oldest = newest->m_Next;
    EXPECT_FLOAT_EQ(VolumeOf(newest), 0.5f);
    EXPECT_FLOAT_EQ(VolumeOf(oldest), 1.0f);
    m_Mgr->SetSoundVolume(20);
    EXPECT_FLOAT_EQ(VolumeOf(oldest), 1.0f); // one-shot copies keep their volume
    m_Mgr->StopSound(28006);                 // not tracked by id: nothing happens
    EXPECT_TRUE(oldest->IsPlaying());
    Frames(0.5f); // both end: marked at this update...
    EXPECT_EQ(m_Mgr->EffectCount(), 2u);
    Frames(0.05f); // ...destroyed at the next
    EXPECT_EQ(m_Mgr->EffectCount(), 0u);
    Frames(0.05f);
    EXPECT_EQ(Players(), 0);
}

// The loop and the OnecEndPlay effect are tracked and get stopped. The one-shot copy and the music
// are outside the map and go on.
TEST_F(VLAudioManagerTest, StopAllSoundEndsTrackedEffectsOnly) {
    m_Mgr->PlaySound(28105, VLAudioPlayMode::Loop);
    m_Mgr->PlaySound(28007, VLAudioPlayMode::OnecEndPlay);
    m_Mgr->PlaySound(28006, VLAudioPlayMode::Onec);
    m_Mgr->PlayMusic(28101);
    m_Mgr->StopAllSound();
    EXPECT_TRUE(m_Mgr->TrackedEffects().empty());
    // Stopped effects leave the list at the next update, so the count is taken only after one
    // frame.
    Frames(0.05f);
    ASSERT_EQ(m_Mgr->EffectCount(), 1u);
    EXPECT_EQ(m_Mgr->EffectListHead()->PlayMode(), VLAudioPlayMode::Onec);
    EXPECT_TRUE(m_Mgr->Music()->IsPlaying());
}

// An effect without a clip is tracked at first and dropped by the next update, so a missing asset
// does not block its id.
TEST_F(VLAudioManagerTest, MissingClipPlaysNothingAndIsForgotten) {
    m_Mgr->PlaySound(404, VLAudioPlayMode::OnecEndPlay);
    EXPECT_EQ(m_Mgr->TrackedEffects().count(404), 1u);
    Frames(0.05f);
    EXPECT_EQ(m_Mgr->TrackedEffects().count(404), 0u);
    // The provider would return a clip for id 0 and a loop does not end by itself, so the empty
    // list shows that the manager refuses this id.
    m_Mgr->PlaySound(0, VLAudioPlayMode::Loop);
    Frames(0.05f);
    EXPECT_EQ(m_Mgr->EffectCount(), 0u);
}

// Components play through the manager. Stop() ends the loop but lets a one-shot sound finish.
TEST_F(VLAudioManagerTest, ComponentStopDoesNothingInOnecMode) {
    auto* go = eng::GameObject::Create("button");
    auto* once = go->AddComponent<VLAudioSource>(28106, VLAudioPlayMode::Onec);
    auto* loop = go->AddComponent<VLAudioSource>(28105, VLAudioPlayMode::Loop);
    once->Play();
    loop->Play();
    ASSERT_EQ(m_Mgr->EffectCount(), 2u);
    // The loop was started last and is the head, so the one-shot effect is the next entry.
    VLBaseAudio* onceEffect = m_Mgr->EffectListHead()->m_Next;
    ASSERT_EQ(onceEffect->AssetID(), 28106);
    once->Stop();
    loop->Stop();
    EXPECT_TRUE(onceEffect->IsPlaying());
    EXPECT_FALSE(onceEffect->IsDelete());
    // Stopping only marks the effect. It stays in the list until an update runs, which is why the
    // head can still be read here.
    EXPECT_TRUE(m_Mgr->EffectListHead()->IsDelete());
    EXPECT_TRUE(m_Mgr->TrackedEffects().empty());
}

// A second Create returns the existing manager and moves its audio root to the new object.
TEST_F(VLAudioManagerTest, CreatingAgainKeepsTheOneManager) {
    auto* other = eng::GameObject::Create("other");
    EXPECT_EQ(VLAudioManager::Create(other), m_Mgr);
    EXPECT_EQ(m_Mgr->AudioRoot(), other);
}

} // namespace
