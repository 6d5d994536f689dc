// Implemented by components that take animation events: an animator delivers each event to every
// receiver on its own object (in component order) and to its listeners. Main thread only.
#pragma once

namespace eng {

struct AnimationEvent;

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    // Runs the event if the receiver knows its function name.
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

} // namespace eng
