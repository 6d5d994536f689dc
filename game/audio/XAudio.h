// The game's sound component: a VLAudioSource whose sound defaults to the button click (28006).
// Main thread only.
#pragma once

#include "framework/audio/VLAudioSource.h"
#include "game/audio/XAudioEnum.h"

class XAudio : public VLAudioSource {
public:
    XAudio() : VLAudioSource(AudioId(XAudioEnum::AN6)) {}
    explicit XAudio(int assetID, VLAudioPlayMode playMode = VLAudioPlayMode::Onec) : VLAudioSource(assetID, playMode) {}
};
