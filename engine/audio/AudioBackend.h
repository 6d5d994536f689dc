// What plays sounds: voices started from a clip with a loop flag and a volume (0..1), stopped,
// paused and asked whether they still play. Two implementations: the SDL2_mixer device and a
// silent one that keeps time, so headless runs behave like real ones. Main thread only.
#pragma once

#include <memory>

namespace eng {

class AudioClip;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* Name() const = 0;
    // Returns a voice id (> 0), or 0 when nothing could be started.
    virtual int Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // False once a one-shot voice has reached its end, and while paused.
    virtual bool IsPlaying(int voice) = 0;
    virtual int ActiveVoices() = 0;

protected:
    // Voice ids are unique for the whole process, so a stale id never names another voice.
    static int NextVoiceId();
};

} // namespace eng
