/*
 * Checks the game's synthesised sounds from the samples up to the audio manager: their loudness
 * and length, loading them by resource path, serving them through a clip provider, and their match
 * with the files the build wrote. Install sets a global resource fallback on AudioClip, so the
 * tests that call it clear it again at the end.
 */
#include "game/audio/XSynthSounds.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingletonRegistry.h"
#include "framework/audio/VLBaseAudio.h"

namespace {

TEST(XSynthSoundsTest, EveryGameSoundIsShortOrAQuietLoop) {
    for (int id : XSynthSounds::Ids()) {
        auto clip = XSynthSounds::Make(id);
        ASSERT_TRUE(clip) << id;
        int peak = 0;
        // Widened to int first, since the magnitude of -32768 does not fit in 16 bits.
        for (int16_t s : clip->Samples()) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 1000) << id; // audible
        if (XSynthSounds::IsLoop(id)) {
            EXPECT_GT(clip->Length(), 4.0f) << id;
            // The limit is about 13107 of 32767.
            EXPECT_LT(peak, 0.4 * 32767) << id; // quiet under the effects
        } else {
            EXPECT_LT(clip->Length(), 1.5f) << id;
            EXPECT_LT(std::abs(clip->Samples().back()), 200) << id; // no click at the end
        }
    }
    // An id outside the set gives an empty clip pointer.
    EXPECT_FALSE(XSynthSounds::Make(28014));
}

TEST(XSynthSoundsTest, AssetTablePathsLoadTheSynthesisedSoundsWhenNoFileIsShipped) {
    // The folder does not exist, so a clip that loads here must have been made from its id.
    XSynthSounds::Install((std::filesystem::temp_directory_path() / "no-such-sound-folder").string());
    auto clip = eng::AudioClip::LoadResource("sounds/28007.wav");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "28007");
    // The extension may be left out. The cases below fail on an unknown id, another folder and a
    // name that is not a number.
    EXPECT_TRUE(eng::AudioClip::LoadResource("sounds/28013"));
    EXPECT_FALSE(eng::AudioClip::LoadResource("sounds/28099.wav"));
    EXPECT_FALSE(eng::AudioClip::LoadResource("music/28001.wav"));
    EXPECT_FALSE(XSynthSounds::FromResourceName("sounds/2800x"));
    eng::AudioClip::SetResourceFallback(nullptr);
}

TEST(XSynthSoundsTest, ProviderServesTheSoundsOnTheManagersOwnRoot) {
    // There is no fixture here, so the test clears the shared state itself, before and after.
    eng::SingletonRegistry::ResetAll();
    eng::SceneManager::Reset();
    VLAudioManager* mgr = VLAudioManager::SP();
    mgr->SetClipProvider(XSynthSounds::Provider());
    mgr->PlaySound(28004, VLAudioPlayMode::Onec);
    ASSERT_NE(mgr->AudioRoot(), nullptr);
    ASSERT_EQ(mgr->EffectCount(), 1u);
    auto clip = mgr->EffectListHead()->Player()->GetClip();
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "28004");
    mgr->PlaySound(28004, VLAudioPlayMode::Onec);
    // Compares the pointers: the second play must reuse the clip and not build an equal one.
    EXPECT_EQ(mgr->EffectListHead()->Player()->GetClip(), clip); // made once, shared
    eng::SingletonRegistry::ResetAll();
    eng::SceneManager::Reset();
}

TEST(XSynthSoundsTest, TheBuildWroteEverySoundAndTheGameLoadsTheFiles) {
    for (int id : XSynthSounds::Ids()) {
        std::filesystem::path file = std::filesystem::path(MS_SOUND_DIR) / (std::to_string(id) + ".wav");
        std::ifstream in(file, std::ios::binary);
        ASSERT_TRUE(in) << file << " was not written by the build";
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A byte for byte comparison, so a change to the synthesis fails here until the files are
        // built again.
        EXPECT_EQ(bytes, XSynthSounds::Make(id)->ToWav()) << id << ": the built file is not today's sound";
    }
    XSynthSounds::Install(MS_SOUND_DIR);
    auto clip = eng::AudioClip::LoadResource("sounds/28004.wav");
    ASSERT_TRUE(clip);
    // A clip read from disk is named by its file path, while a synthesised one is named by its
    // bare id, so the name tells which way was taken.
    EXPECT_EQ(clip->Name(), (std::filesystem::path(MS_SOUND_DIR) / "28004.wav").string()) << "read, not made";
    EXPECT_EQ(clip->Samples(), XSynthSounds::Make(28004)->Samples());
    EXPECT_FALSE(eng::AudioClip::LoadResource("sounds/28099.wav"));
    eng::AudioClip::SetResourceFallback(nullptr);
}

} // namespace
