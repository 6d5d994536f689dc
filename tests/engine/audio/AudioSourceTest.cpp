/*
 * Tests sound playback without a sound card, along with WAV reading, loading by name and the
 * synthesizer. Under the dummy driver a silent backend keeps voices that end according to engine
 * time, so stepping frames takes the place of waiting. Clips are synthesized in memory, then
 * played through a source or turned into WAV bytes and read back. The fixture resets the engine
 * around each test, while the synthesizer test needs no engine state.
 */
#include <gtest/gtest.h>

#include "support/EngineState.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingletonRegistry.h"
#include "engine/core/Time.h"

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    static void Clean() { ResetEngineState(); }
    // The low rate of 1000 samples per second keeps sizes easy to work out: 0.25 s is 250 samples,
    // or 500 bytes of 16-bit data.
    static std::shared_ptr<eng::AudioClip> Tone(float seconds) {
        eng::SoundSynth s(seconds, 1000);
        eng::SynthNote n;
        n.duration = seconds;
        s.Add(n);
        return s.ToClip("tone");
    }
    static void Advance(float seconds) {
        // Rounding keeps a quotient just below a whole number from losing a frame; 0.3 s gives 6
        // frames.
        for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.05f)); ++i)
            eng::Application::Get().RunFrame(0.05f);
    }
};

TEST_F(AudioSourceTest, DummyDriverGivesTheSilentBackend) {
    // The driver must come from the environment of the test run, as nothing here sets it.
    ASSERT_STREQ(std::getenv("SDL_AUDIODRIVER"), "dummy");
    EXPECT_TRUE(eng::AudioDevice::IsNull());
    EXPECT_STREQ(eng::AudioDevice::Backend().Name(), "null");
}

TEST_F(AudioSourceTest, SilentVoicePlaysForItsClipLengthAndPauseHoldsTime) {
    auto* go = eng::GameObject::Create("speaker");
    auto* src = go->AddComponent<eng::AudioSource>();
    src->SetClip(Tone(0.5f));
    src->SetVolume(3.0f);
    // Volume is clamped to 1 when set above it.
    EXPECT_FLOAT_EQ(src->GetVolume(), 1.0f);
    src->Play();
    Advance(0.3f);
    EXPECT_TRUE(src->IsPlaying());
    src->Pause();
    EXPECT_FALSE(src->IsPlaying());
    Advance(1.0f); // paused time does not count
    src->UnPause();
    EXPECT_TRUE(src->IsPlaying());
    // 0.3 s before the pause and 0.25 s after it make 0.55 s, just past the clip's 0.5 s.
    Advance(0.25f);
    EXPECT_FALSE(src->IsPlaying());

    src->SetLoop(true);
    src->Play();
    // Four times the clip length, so a voice that ignored looping would have ended.
    Advance(2.0f);
    EXPECT_TRUE(src->IsPlaying());
    src->Stop();
    EXPECT_FALSE(src->IsPlaying());
}

TEST_F(AudioSourceTest, DestroyedOrDisabledPlayerStopsItsVoice) {
    auto* go = eng::GameObject::Create("speaker");
    auto* src = go->AddComponent<eng::AudioSource>();
    src->SetClip(Tone(1.0f));
    src->SetLoop(true);
    src->Play();
    // The voice number is kept so the backend can be asked about it directly, even after the
    // source has been destroyed.
    int voice = src->Voice();
    auto& backend = eng::AudioDevice::Backend();
    EXPECT_TRUE(backend.IsPlaying(voice));
    go->SetActive(false);
    EXPECT_FALSE(backend.IsPlaying(voice));
    go->SetActive(true);
    src->Play();
    voice = src->Voice();
    eng::Destroy(src);
    // Destruction is carried out by the frame, so one has to run before the voice is checked.
    Advance(0.05f);
    EXPECT_FALSE(backend.IsPlaying(voice));
    EXPECT_EQ(backend.ActiveVoices(), 0);
}

TEST_F(AudioSourceTest, WavRoundTripAndBadFiles) {
    auto clip = Tone(0.25f);
    auto back = eng::AudioClip::FromWav("copy", clip->ToWav());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Samples(), clip->Samples());
    EXPECT_EQ(back->SampleRate(), 1000);
    EXPECT_FLOAT_EQ(back->Length(), 0.25f);

    std::string logged;
    int id = eng::Log::AddListener([&](eng::Log::Level, const std::string& s) { logged += s; });
    // Ends right after the RIFF tag and two more bytes, too short for a header.
    EXPECT_FALSE(eng::AudioClip::FromWav("broken.wav", {'R', 'I', 'F', 'F', 0, 0}));
    auto wav = clip->ToWav();
    wav[20] = 3; // a float format
    EXPECT_FALSE(eng::AudioClip::FromWav("float.wav", wav));
    wav = clip->ToWav();
    wav.resize(100); // truncated data keeps what is there
    auto cut = eng::AudioClip::FromWav("cut.wav", wav);
    ASSERT_TRUE(cut);
    // A 44-byte header leaves 56 of the 100 bytes, which is 28 samples of two bytes, although the
    // header still announces 500.
    EXPECT_EQ(cut->Samples().size(), 28u);
    eng::Log::RemoveListener(id);
    EXPECT_NE(logged.find("[ERROR] broken.wav"), std::string::npos);
    EXPECT_NE(logged.find("float.wav"), std::string::npos);
}

TEST_F(AudioSourceTest, ClipsLoadThroughResourcesByNameWithoutExtension) {
    namespace fs = std::filesystem;
    fs::path root = fs::path(::testing::TempDir()) / "ms-audio-resources";
    fs::create_directories(root / "sounds");
    auto wav = Tone(0.2f)->ToWav();
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is loaded.
    std::ofstream(root / "sounds" / "28099.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    eng::Resources::SetRoot(root.string());
    auto clip = eng::AudioClip::LoadResource("sounds/28099");
    auto missing = eng::AudioClip::LoadResource("sounds/nothing");
    // This path leads back to the file that does exist, so a null result shows that the name
    // itself was refused.
    auto escape = eng::AudioClip::LoadResource("../ms-audio-resources/sounds/28099");
    // The root is restored before the assertions because a failed ASSERT leaves the test at once,
    // and later tests would then use the deleted folder.
    eng::Resources::SetRoot(std::string(MS_SOURCE_DIR) + "/assets");
    fs::remove_all(root);
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->Length(), 0.2f);
    EXPECT_FALSE(missing);
    EXPECT_FALSE(escape); // names never leave the assets folder
}

TEST(SoundSynthTest, LoopTailsWrapToTheStartAndOutputIsLimited) {
    eng::SoundSynth loop(1.0f, 1000, true);
    eng::SynthNote n;
    // The note runs from 0.9 s to 1.1 s in a loop of 1.0 s, so samples 0 to 99 receive its end.
    // The release of 0 adds no further tail.
    n.start = 0.9f;
    n.duration = 0.2f;
    n.release = 0.0f;
    n.volume = 3.0f;
    loop.Add(n);
    auto pcm = loop.Render(0.5f);
    ASSERT_EQ(pcm.size(), 1000u);
    int loudest = 0;
    for (int16_t s : pcm) loudest = std::max(loudest, std::abs(static_cast<int>(s)));
    // The note's volume of 3 must not push the peak past the requested 0.5 of full scale, about
    // 16383.
    EXPECT_NEAR(loudest, 0.5 * 32767, 40);
    int wrapped = 0;
    // Zero crossings are silent samples too, so the test asks for more than 50 of 90 instead of
    // all of them.
    for (int i = 0; i < 90; ++i) wrapped += pcm[static_cast<size_t>(i)] != 0 ? 1 : 0;
    EXPECT_GT(wrapped, 50);            // the note's last 0.1 s sounds at the loop's start
    EXPECT_EQ(loop.Render(0.5f), pcm); // deterministic
}

} // namespace
