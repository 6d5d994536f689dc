#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/app/Application.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/SingletonRegistry.h"

namespace {

// Switches the SDL audio driver for one test and puts the test default back afterwards.
class MixerAudioBackendTest : public ::testing::Test {
protected:
    void TearDown() override {
        eng::AudioDevice::Shutdown();
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        eng::SingletonRegistry::ResetAll();
        eng::Application::Get().Reset();
    }
    // A windowed run: headless runs always get the silent backend.
    static void UseDriver(const char* name) {
        eng::Application::Options windowed;
        windowed.headless = false;
        eng::Application::Get().Configure(windowed);
        eng::AudioDevice::Shutdown();
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    static std::shared_ptr<eng::AudioClip> Silence(float seconds) {
        return eng::AudioClip::FromPcm("quiet", std::vector<int16_t>(static_cast<size_t>(seconds * 22050)), 22050);
    }
};

TEST_F(MixerAudioBackendTest, HeadlessRunsAreSilentWhateverTheDriver) {
    UseDriver("disk");
    eng::Application::Get().Configure(eng::Application::Options{}); // headless
    eng::AudioDevice::Shutdown();
    EXPECT_TRUE(eng::AudioDevice::IsNull());
}

TEST_F(MixerAudioBackendTest, UnknownDriverFallsBackToTheSilentBackend) {
    UseDriver("no-such-driver");
    EXPECT_TRUE(eng::AudioDevice::IsNull());
    EXPECT_GT(eng::AudioDevice::Backend().Play(Silence(0.1f), false, 1.0f), 0);
}

TEST_F(MixerAudioBackendTest, DeviceBackendPlaysStopsAndEndsVoices) {
    // The disk driver is a real mixer device that writes to a file instead of a speaker.
    std::string out = ::testing::TempDir() + "ms-audio-test.raw";
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    UseDriver("disk");
    if (eng::AudioDevice::IsNull()) GTEST_SKIP() << "SDL has no disk audio driver here";
    auto& backend = eng::AudioDevice::Backend();
    EXPECT_STREQ(backend.Name(), "sdl2-mixer");

    int loop = backend.Play(Silence(0.05f), true, 0.5f);
    int once = backend.Play(Silence(0.05f), false, 1.0f);
    ASSERT_GT(loop, 0);
    ASSERT_GT(once, 0);
    EXPECT_TRUE(backend.IsPlaying(loop));
    backend.Pause(loop);
    EXPECT_FALSE(backend.IsPlaying(loop));
    backend.Resume(loop);
    EXPECT_TRUE(backend.IsPlaying(loop));
    // The one-shot ends by itself (the device consumes sound in real time; wait generously).
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (backend.IsPlaying(once) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(backend.IsPlaying(once));
    EXPECT_TRUE(backend.IsPlaying(loop));
    backend.Stop(loop);
    EXPECT_FALSE(backend.IsPlaying(loop));
    backend.Stop(loop); // twice is harmless
    std::remove(out.c_str());
}

} // namespace
