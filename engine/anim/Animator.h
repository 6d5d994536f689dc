// The animator component: runs a controller's state machine on its object. Each frame (in the
// Animation stage, while enabled and active) it advances the current state's clip by dt × speed,
// delivers the animation events passed over (each once per loop) to the receivers on its object
// and to its listeners, poses the object and takes the first transition whose conditions hold.
// Play() jumps to a state by name. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace eng {

class Animator : public Component {
public:
    using EventListener = std::function<void(const AnimationEvent&)>;

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);
    ~Animator() override;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return m_Controller; }

    // Unknown names or wrong types are logged once per name and ignored.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // Enters the state at a normalised time (0 start, 1 end) and poses at once. Events before that
    // time do not fire. False (and logged) for an unknown state.
    bool Play(const std::string& stateName, float normalizedTime = 0.0f);
    const std::string& CurrentStateName() const;
    bool IsInState(const std::string& name) const { return CurrentStateName() == name; }
    // Time in the current state as a fraction of the clip (above 1 after loops).
    float NormalizedTime() const;

    void SetSpeed(float speed) { m_Speed = speed; }
    float GetSpeed() const { return m_Speed; }

    int AddEventListener(EventListener listener);
    void RemoveEventListener(int id);
    void ClearEventListeners() { m_Listeners.clear(); }

    // One step of the machine; the animation stage calls it.
    void Advance(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int ParamIndex(const std::string& name, AnimParamType type) const;
    void EnterState(int state, float normalizedTime);
    void EnsureState();
    bool ConditionsHold(const AnimTransition& t) const;
    void TakeTransitions();
    void FireEvents(const AnimationClip& clip, double from, double to);
    void Deliver(const AnimationEvent& e);

    std::shared_ptr<const AnimatorController> m_Controller;
    std::vector<float> m_Values;
    int m_State = -1;
    double m_Time = 0.0; // seconds into the current state (unwrapped)
    bool m_EndReached = false;
    unsigned m_Generation = 0; // changes on every state entry; stops stale event passes
    float m_Speed = 1.0f;
    std::vector<std::pair<int, EventListener>> m_Listeners;
    int m_NextListener = 1;
    int m_Slot = -1;
    mutable std::vector<std::string> m_Warned;

    friend class AnimatorSystem;
};

} // namespace eng
