#include "engine/audio/AudioDevice.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/FrameStages.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/SingletonRegistry.h"

namespace eng {

namespace {
std::unique_ptr<AudioBackend> g_Backend;
bool g_ForceNull = false;
bool g_Registered = false;

bool WantsSilence() {
    if (g_ForceNull) return true;
    // Headless runs (tests, screenshots, the simulator) run on engine time, which only the silent
    // backend follows.
    if (RunMode::Headless()) return true;
    // The dummy driver plays in wall-clock time; simulated runs need the silent backend's engine time.
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (driver && std::string(driver) == "dummy") return true;
    std::string setting = Settings::GetString("audio", "");
    return setting == "null" || setting == "off";
}
} // namespace

AudioBackend& AudioDevice::Backend() {
    if (!g_Backend) {
        if (!WantsSilence()) g_Backend = MixerAudioBackend::Open();
        if (!g_Backend) g_Backend = std::make_unique<NullAudioBackend>();
        Log::Debug("audio backend: {}", g_Backend->Name());
        if (!g_Registered) {
            g_Registered = true;
            SingletonRegistry::Register([] {
                g_Registered = false;
                Shutdown();
                g_ForceNull = false;
            });
        }
    }
    return *g_Backend;
}

bool AudioDevice::IsNull() { return dynamic_cast<NullAudioBackend*>(&Backend()) != nullptr; }

void AudioDevice::UseNullBackend() {
    g_ForceNull = true;
    if (g_Backend && !dynamic_cast<NullAudioBackend*>(g_Backend.get())) g_Backend.reset();
}

void AudioDevice::Shutdown() { g_Backend.reset(); }

} // namespace eng
