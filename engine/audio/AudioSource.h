// The audio player component: plays its clip (looping or once) at its volume (0..1) on the
// process's audio backend. Stopped when disabled or destroyed. Main thread only.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace eng {

class AudioClip;

class AudioSource : public Component {
public:
    void SetClip(std::shared_ptr<const AudioClip> clip) { m_Clip = std::move(clip); }
    const std::shared_ptr<const AudioClip>& GetClip() const { return m_Clip; }
    void SetLoop(bool loop) { m_Loop = loop; }
    bool IsLoop() const { return m_Loop; }
    // Clamped to 0..1; applies at once to a playing sound.
    void SetVolume(float volume);
    float GetVolume() const { return m_Volume; }

    // From the start (a playing sound is cut first). Without a clip nothing plays.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;
    int Voice() const { return m_Voice; }

protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    std::shared_ptr<const AudioClip> m_Clip;
    bool m_Loop = false;
    float m_Volume = 1.0f;
    int m_Voice = 0;
};

} // namespace eng
