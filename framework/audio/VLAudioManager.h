// Plays the one background music track and any number of sound effects, all by asset id, with
// the four play modes deciding whether a repeated request starts another copy, is ignored or
// restarts. Players are components on the audio root (the director's host object). Clips come
// from a provider hook the game sets (its asset registry's loaded clips). Created by the director; reached through
// SP(). Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "framework/audio/VLAudioPlayMode.h"
#include "framework/audio/VLBaseAudio.h"

namespace eng {
class AudioClip;
class GameObject;
} // namespace eng

class VLAudioManager {
public:
    using ClipProvider = std::function<std::shared_ptr<eng::AudioClip>(int assetId)>;

    // The director's creation step. When the manager already exists (made early through SP()),
    // it is returned and the given root carries its players from then on.
    static VLAudioManager* Create(eng::GameObject* audioRoot);
    // The manager; made on first use (with its own hidden root) when the director has not made it.
    static VLAudioManager* SP();
    static bool Exists();

    void PlayMusic(int assetID);
    void PlaySound(int assetID, VLAudioPlayMode playMode);
    void StopSound(int assetID);
    void StopAllSound();

    int MusicVolume() const { return m_MusicVolume; }
    void SetMusicVolume(int value);
    int SoundVolume() const { return m_SoundVolume; }
    void SetSoundVolume(int value);

    // Once per frame, after the scheduler: ends finished effects and destroys removed ones.
    void Update();

    eng::GameObject* AudioRoot() const { return m_AudioRoot.Get(); }

    // Where "already loaded" clips come from (the game: its asset registry); null finds none.
    void SetClipProvider(ClipProvider provider);

    // For tests and the debug overlay.
    VLBaseAudio* Music() const { return m_Music.get(); }
    VLBaseAudio* EffectListHead() const { return m_Head; }
    size_t EffectCount() const;
    const std::unordered_map<int, VLBaseAudio*>& TrackedEffects() const { return m_AudioDic; }

    ~VLAudioManager();

private:
    explicit VLAudioManager(eng::GameObject* audioRoot);
    eng::GameObject* Root();
    std::shared_ptr<eng::AudioClip> Clip(int assetID);
    VLBaseAudio* NewEffect(int assetID, VLAudioPlayMode mode);
    void Unlink(VLBaseAudio* audio);
    // Stop, mark and forget: what StopSound does to the effect of an id.
    void Remove(VLBaseAudio* audio);

    std::unordered_map<int, VLBaseAudio*> m_AudioDic;
    eng::Ref<eng::GameObject> m_AudioRoot;
    std::unique_ptr<VLBaseAudio> m_Music;
    int m_MusicVolume = 100;
    int m_SoundVolume = 100;
    VLBaseAudio* m_Head = nullptr;
    ClipProvider m_ClipProvider;
    eng::Ref<eng::GameObject> m_OwnRoot; // made by the manager itself when it had no root
};
