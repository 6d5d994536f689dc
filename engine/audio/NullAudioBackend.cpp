/*
 * Imitates playback with timestamps alone: a voice is a start time and a length, and its position
 * is the current time minus startedAt. Nothing runs in the background; finished voices are erased
 * by Sweep when Play or ActiveVoices is called, while IsPlaying compares times itself and needs no
 * sweep.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"

namespace eng {

// Counts from 1, leaving 0 to mean no voice. The counter is shared by the backends that call it.
int AudioBackend::NextVoiceId() {
    static int next = 0;
    return ++next;
}

double NullAudioBackend::Now() { return Time::RealtimeSinceStartup(); }

void NullAudioBackend::Sweep() {
    const double now = Now();
    for (auto it = m_Voices.begin(); it != m_Voices.end();) {
        const Voice& v = it->second;
        if (!v.loop && !v.paused && now - v.startedAt >= v.length) {
            it = m_Voices.erase(it);
        } else {
            ++it;
        }
    }
}

int NullAudioBackend::Play(const std::shared_ptr<const AudioClip>& clip, bool loop, float volume) {
    if (!clip) return 0;
    Sweep();
    int id = NextVoiceId();
    m_Voices[id] = Voice{clip->Length(), loop, volume, Now(), false, 0.0};
    return id;
}

void NullAudioBackend::Stop(int voice) { m_Voices.erase(voice); }

void NullAudioBackend::Pause(int voice) {
    auto it = m_Voices.find(voice);
    if (it == m_Voices.end() || it->second.paused) return;
    it->second.paused = true;
    it->second.pausedAt = Now();
}

void NullAudioBackend::Resume(int voice) {
    auto it = m_Voices.find(voice);
    if (it == m_Voices.end() || !it->second.paused) return;
    it->second.paused = false;
    // Moves the start forward by the time spent paused: started at 10, paused at 12, resumed at 15
    // gives 13, so the position is still 2 seconds.
    it->second.startedAt += Now() - it->second.pausedAt;
}

void NullAudioBackend::SetVolume(int voice, float volume) {
    auto it = m_Voices.find(voice);
    if (it != m_Voices.end()) it->second.volume = volume;
}

bool NullAudioBackend::IsPlaying(int voice) {
    auto it = m_Voices.find(voice);
    if (it == m_Voices.end()) return false;
    const Voice& v = it->second;
    if (v.paused) return false;
    return v.loop || Now() - v.startedAt < v.length;
}

int NullAudioBackend::ActiveVoices() {
    Sweep();
    return static_cast<int>(m_Voices.size());
}

// Returns -1 for an unknown voice, outside the 0..1 volume range.
float NullAudioBackend::VolumeOf(int voice) const {
    auto it = m_Voices.find(voice);
    return it == m_Voices.end() ? -1.0f : it->second.volume;
}

} // namespace eng
