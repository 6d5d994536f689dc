/*
 * Turns the function name carried by an animation event into one call on the audio manager. The
 * start methods differ only in the play mode they pass, and both stop methods make the same call,
 * so a sound is stopped by its id alone.
 */
#include "game/audio/XAnimatorAudio.h"

#include "engine/anim/AnimationClip.h"
#include "framework/audio/VLAudioManager.h"

void XAnimatorAudio::PlayOnec(int id) { VLAudioManager::SP()->PlaySound(id, VLAudioPlayMode::Onec); }
void XAnimatorAudio::PlayOnecEndPlay(int id) { VLAudioManager::SP()->PlaySound(id, VLAudioPlayMode::OnecEndPlay); }
void XAnimatorAudio::StopOnecEndPlay(int id) { VLAudioManager::SP()->StopSound(id); }
void XAnimatorAudio::PlayLoop(int id) { VLAudioManager::SP()->PlaySound(id, VLAudioPlayMode::Loop); }
void XAnimatorAudio::StopLoop(int id) { VLAudioManager::SP()->StopSound(id); }

void XAnimatorAudio::OnAnimationEvent(const eng::AnimationEvent& e) {
    const int id = e.intParameter;
    // Names must match exactly, including case; an unknown name is ignored silently.
    if (e.function == "PlayOnec")
        PlayOnec(id);
    else if (e.function == "PlayOnecEndPlay")
        PlayOnecEndPlay(id);
    else if (e.function == "StopOnecEndPlay")
        StopOnecEndPlay(id);
    else if (e.function == "PlayLoop")
        PlayLoop(id);
    else if (e.function == "StopLoop")
        StopLoop(id);
}
