// One playing sound of the audio manager: its player component on the audio root, its clip, id,
// state and play mode, and its links in the manager's effect list. Owned by the manager (effects
// by its list, the music by the manager itself). Main thread only.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/audio/VLAudioPlayMode.h"

namespace eng {
class AudioClip;
class AudioSource;
class GameObject;
} // namespace eng

class VLBaseAudio {
public:
    // Links in the manager's list of effects (newest first).
    VLBaseAudio* m_Next = nullptr;
    VLBaseAudio* m_Prev = nullptr;

    // Gives the effect a player on root if it has none, stores id and mode, hands the player the
    // already loaded clip (null when the id is not loaded) and loops only in Loop mode.
    void Setup(eng::GameObject* root, int assetID, VLAudioPlayMode mode, std::shared_ptr<eng::AudioClip> clip);
    void Play();
    void Stop();
    void Pause();
    // Stop, then play from the start.
    void Restart();
    void SetVolume(float volume);
    // The player still sounds (false without a player or a clip).
    bool IsPlaying() const;
    bool HasPlayer() const;
    // Stops the player and removes it from the audio root.
    void Destroy();

    int AssetID() const { return m_AssetID; }
    VLAudioState State() const { return m_State; }
    VLAudioPlayMode PlayMode() const { return m_PlayMode; }
    bool IsDelete() const { return m_IsDelete; }
    void MarkDelete() { m_IsDelete = true; }
    eng::AudioSource* Player() const { return m_AudioSource.Get(); }

private:
    eng::Ref<eng::AudioSource> m_AudioSource;
    std::shared_ptr<eng::AudioClip> m_Clip;
    int m_AssetID = 0;
    VLAudioState m_State = VLAudioState::Idle;
    VLAudioPlayMode m_PlayMode = VLAudioPlayMode::Onec;
    bool m_IsDelete = false;
};
