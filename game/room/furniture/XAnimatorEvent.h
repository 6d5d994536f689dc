// Relays the animation events of the animator on its object ("SendEvent" with a string, and
// "DestroySelf") to listeners, so the component that owns the animation need not sit on the same
// object. Listeners are dropped when the object is destroyed. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Component.h"

class XAnimatorEvent : public eng::Component, public eng::AnimationEventReceiver {
public:
    using Listener = std::function<void(const std::string&)>;

    int AddListener(Listener listener);
    void RemoveListener(int id);
    size_t ListenerCount() const { return m_Event.size(); }

    // Called by animation events.
    void SendEvent(const std::string& name);
    void DestroySelf();

    void OnAnimationEvent(const eng::AnimationEvent& event) override;

protected:
    void OnDestroy() override { m_Event.clear(); }

private:
    std::vector<std::pair<int, Listener>> m_Event;
    int m_NextId = 1;
};
