/*
 * Drives one engine audio source and records the last requested state beside it. Setup comes
 * first, because it creates the player the other calls work on; they look it up again through the
 * reference and skip the engine call when it is gone. A clip that ends by itself leaves the state
 * at Play, so only IsPlaying tells whether it still sounds.
 */
#include "framework/audio/VLBaseAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

void VLBaseAudio::Setup(eng::GameObject* root, int assetID, VLAudioPlayMode mode,
                        std::shared_ptr<eng::AudioClip> clip) {
    // An existing player is reused, so a repeated Setup swaps the clip without adding a second
    // component.
    if (!m_AudioSource && root) m_AudioSource = root->AddComponent<eng::AudioSource>();
    m_PlayMode = mode;
    m_AssetID = assetID;
    m_Clip = std::move(clip);
    if (eng::AudioSource* player = m_AudioSource.Get()) {
        player->Stop();
        player->SetClip(m_Clip);
        player->SetLoop(mode == VLAudioPlayMode::Loop);
    }
}

void VLBaseAudio::Play() {
    if (eng::AudioSource* player = m_AudioSource.Get()) player->Play();
    m_State = VLAudioState::Play;
}

void VLBaseAudio::Stop() {
    if (eng::AudioSource* player = m_AudioSource.Get()) player->Stop();
    m_State = VLAudioState::Stop;
}

void VLBaseAudio::Pause() {
    if (eng::AudioSource* player = m_AudioSource.Get()) player->Pause();
    m_State = VLAudioState::Pause;
}

void VLBaseAudio::Restart() {
    if (eng::AudioSource* player = m_AudioSource.Get()) {
        player->Stop();
        player->Play();
    }
    m_State = VLAudioState::Play;
}

void VLBaseAudio::SetVolume(float volume) {
    if (eng::AudioSource* player = m_AudioSource.Get()) player->SetVolume(volume);
}

bool VLBaseAudio::IsPlaying() const {
    eng::AudioSource* player = m_AudioSource.Get();
    return player && player->IsPlaying();
}

bool VLBaseAudio::HasPlayer() const { return m_AudioSource.Get() != nullptr; }

void VLBaseAudio::Destroy() {
    if (eng::AudioSource* player = m_AudioSource.Get()) {
        player->Stop();
        eng::Destroy(player);
    }
    // With the reference cleared, HasPlayer is false at once and a later Setup adds a new player.
    m_AudioSource = nullptr;
    m_Clip.reset();
}
