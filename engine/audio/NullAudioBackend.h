// The silent backend for headless runs and machines without a sound device: nothing is heard,
// but a voice reports "playing" for exactly its clip's length of engine time (looping voices until
// stopped), so sound logic that waits for the end of an effect works the same. Main thread only.
#pragma once

#include <unordered_map>

#include "engine/audio/AudioBackend.h"

namespace eng {

class NullAudioBackend final : public AudioBackend {
public:
    const char* Name() const override { return "null"; }
    int Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetVolume(int voice, float volume) override;
    bool IsPlaying(int voice) override;
    int ActiveVoices() override;

    float VolumeOf(int voice) const;

private:
    struct Voice {
        double length;
        bool loop;
        float volume;
        double startedAt; // engine real time at which position 0 would have played
        bool paused;
        double pausedAt;
    };
    static double Now();
    void Sweep();

    std::unordered_map<int, Voice> m_Voices;
};

} // namespace eng
