/*
 * Forwards the component's play and stop requests to the audio manager singleton by asset id.
 */
#include "framework/audio/VLAudioSource.h"

#include "framework/audio/VLAudioManager.h"

void VLAudioSource::Play() { VLAudioManager::SP()->PlaySound(m_AssetID, m_PlayMode); }

void VLAudioSource::Stop() {
    if (m_PlayMode == VLAudioPlayMode::Onec) return;
    VLAudioManager::SP()->StopSound(m_AssetID);
}
