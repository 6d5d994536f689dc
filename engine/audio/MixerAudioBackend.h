// The SDL2_mixer backend: one mixer channel per voice (32 channels), clips converted to the
// device format once and kept inside the clip. Open() fails cleanly when there is no device, and
// the caller then falls back to the silent backend. Main thread only.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace eng {

class MixerAudioBackend final : public AudioBackend {
public:
    static constexpr int CHANNELS = 32;

    // Opens the device; null when that is not possible (the reason is logged).
    static std::unique_ptr<MixerAudioBackend> Open();
    ~MixerAudioBackend() override;

    const char* Name() const override { return "sdl2-mixer"; }
    int Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) override;
    int ActiveVoices() override;

private:
    MixerAudioBackend() = default;
    int ChannelOf(int voice) const;

    std::vector<int> m_Owner = std::vector<int>(CHANNELS, 0); // voice id per channel
    std::unordered_map<int, int> m_Channel;                   // channel per voice id
    // Clips stay alive while a channel may still read them.
    std::vector<std::shared_ptr<const AudioClip>> m_Playing = std::vector<std::shared_ptr<const AudioClip>>(CHANNELS);
    std::vector<bool> m_Paused = std::vector<bool>(CHANNELS, false);
    bool m_WarnedFull = false;
};

} // namespace eng
