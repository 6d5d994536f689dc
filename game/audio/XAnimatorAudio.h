// Sound operations for animation events: an animation names one of PlayOnec, PlayOnecEndPlay,
// StopOnecEndPlay, PlayLoop or StopLoop with the sound id as its integer argument, and this
// component on the animated object runs it through the audio manager. Main thread only.
#pragma once

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Component.h"

class XAnimatorAudio : public eng::Component, public eng::AnimationEventReceiver {
public:
    void PlayOnec(int id);
    void PlayOnecEndPlay(int id);
    void StopOnecEndPlay(int id);
    void PlayLoop(int id);
    void StopLoop(int id);

    void OnAnimationEvent(const eng::AnimationEvent& event) override;
};
