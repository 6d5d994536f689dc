// The process's sound output: opened on first use as the SDL2_mixer device, or as the silent
// backend when the application runs headless, SDL_AUDIODRIVER is "dummy", the setting "audio" is
// "null" or "off", or no device can be opened (never an error). Lives in the singleton registry.
// Main thread only.
#pragma once

namespace eng {

class AudioBackend;

class AudioDevice {
public:
    static AudioBackend& Backend();
    static bool IsNull();
    // Chooses the silent backend from now on (closes the device if it was open).
    static void UseNullBackend();
    static void Shutdown();
};

} // namespace eng
