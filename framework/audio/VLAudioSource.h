// A component that plays one sound through the audio manager: its asset id and play mode are set
// on the object (in the template); Play() requests the sound, Stop() stops it by id except in
// Onec mode, whose copies cannot be stopped by id. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "framework/audio/VLAudioPlayMode.h"

class VLAudioSource : public eng::Component {
public:
    VLAudioSource() = default;
    explicit VLAudioSource(int assetID, VLAudioPlayMode playMode = VLAudioPlayMode::Onec)
        : m_AssetID(assetID), m_PlayMode(playMode) {}

    int AssetID() const { return m_AssetID; }
    void SetAssetID(int id) { m_AssetID = id; }
    VLAudioPlayMode PlayMode() const { return m_PlayMode; }
    void SetPlayMode(VLAudioPlayMode mode) { m_PlayMode = mode; }

    void Play();
    void Stop();

protected:
    int m_AssetID = 0;
    VLAudioPlayMode m_PlayMode = VLAudioPlayMode::Onec;
};
