/*
 * Maps the mute flag to one volume for music and sounds alike.
 */
#include "game/audio/XSoundVolume.h"

#include "framework/audio/VLAudioManager.h"

void XSoundVolume::ApplyMute(bool muted) {
    VLAudioManager* audio = VLAudioManager::SP();
    audio->SetMusicVolume(muted ? 0 : FULL);
    audio->SetSoundVolume(muted ? 0 : FULL);
}
