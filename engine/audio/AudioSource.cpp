/*
 * Drives one voice on the process's backend and remembers it in m_Voice, where 0 means there is
 * none. A sound that ends by itself leaves its id in m_Voice, so IsPlaying asks the backend as
 * well as testing the id.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace eng {

void AudioSource::SetVolume(float volume) {
    m_Volume = volume < 0.0f ? 0.0f : (volume > 1.0f ? 1.0f : volume);
    if (m_Voice) AudioDevice::Backend().SetVolume(m_Voice, m_Volume);
}

void AudioSource::Play() {
    Stop();
    if (!m_Clip || !IsActiveAndEnabled()) return;
    m_Voice = AudioDevice::Backend().Play(m_Clip, m_Loop, m_Volume);
}

void AudioSource::Stop() {
    if (!m_Voice) return;
    AudioDevice::Backend().Stop(m_Voice);
    m_Voice = 0;
}

void AudioSource::Pause() {
    if (m_Voice) AudioDevice::Backend().Pause(m_Voice);
}

void AudioSource::UnPause() {
    if (m_Voice) AudioDevice::Backend().Resume(m_Voice);
}

bool AudioSource::IsPlaying() const { return m_Voice && AudioDevice::Backend().IsPlaying(m_Voice); }

} // namespace eng
