/*
 * Runs the state machine of a shared, read-only controller; what changes during play, such as the
 * parameter values, current state and time, lives here. Advance() moves the time, fires the events
 * passed over, poses the object and then looks for a transition, in that order. Play(), the
 * default state and transitions all go through EnterState(), which raises m_Generation. Code that
 * has just run an event compares that number to learn whether a handler entered a state in the
 * meantime.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

namespace {
// CurrentStateName() returns a reference, so the "no state" answer needs a string that outlives
// the call.
const std::string NO_STATE;
} // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

Animator::~Animator() {
    // Exists() is asked first because the system may be gone before the last animator is.
    if (m_Slot >= 0 && AnimatorSystem::Exists()) AnimatorSystem::Get().Remove(this);
}

void Animator::OnEnable() { AnimatorSystem::Get().Add(this); }

void Animator::OnDisable() {
    if (AnimatorSystem::Exists()) AnimatorSystem::Get().Remove(this);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_Controller = std::move(controller);
    m_Values.clear();
    // With no state set, the next Advance() enters the new controller's default state, unless
    // Play() picks one first.
    m_State = -1;
    m_Time = 0.0;
    if (!m_Controller) return;
    // Fills m_Values in the order of Parameters(), so one index serves both lists. Triggers start
    // unset whatever default they were given.
    for (const auto& p : m_Controller->Parameters())
        m_Values.push_back(p.type == AnimParamType::Trigger ? 0.0f : p.defaultValue);
}

// Gives an index valid for m_Values too, or -1 when there is no controller, the name is unknown or
// the type differs.
int Animator::ParamIndex(const std::string& name, AnimParamType type) const {
    int i = m_Controller ? m_Controller->FindParameter(name) : -1;
    if (i < 0 || m_Controller->Parameters()[static_cast<size_t>(i)].type != type) {
        // Once per animator and name: a per-frame setter must not flood the log.
        if (std::find(m_Warned.begin(), m_Warned.end(), name) == m_Warned.end()) {
            m_Warned.push_back(name);
            Log::Warn("animator {}: no parameter \"{}\" of that type", m_Controller ? m_Controller->Name() : "-", name);
        }
        return -1;
    }
    return i;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (int i = ParamIndex(name, AnimParamType::Bool); i >= 0) m_Values[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
    int i = ParamIndex(name, AnimParamType::Bool);
    return i >= 0 && m_Values[static_cast<size_t>(i)] != 0.0f;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (int i = ParamIndex(name, AnimParamType::Float); i >= 0) m_Values[static_cast<size_t>(i)] = value;
}
float Animator::GetFloat(const std::string& name) const {
    int i = ParamIndex(name, AnimParamType::Float);
    return i >= 0 ? m_Values[static_cast<size_t>(i)] : 0.0f;
}
// All types are stored as float; whole numbers up to 16,777,216 keep their exact value.
void Animator::SetInteger(const std::string& name, int value) {
    if (int i = ParamIndex(name, AnimParamType::Int); i >= 0)
        m_Values[static_cast<size_t>(i)] = static_cast<float>(value);
}
int Animator::GetInteger(const std::string& name) const {
    int i = ParamIndex(name, AnimParamType::Int);
    return i >= 0 ? static_cast<int>(m_Values[static_cast<size_t>(i)]) : 0;
}
// The trigger stays set over later frames until a transition that tests it is taken or
// ResetTrigger() clears it.
void Animator::SetTrigger(const std::string& name) {
    if (int i = ParamIndex(name, AnimParamType::Trigger); i >= 0) m_Values[static_cast<size_t>(i)] = 1.0f;
}
void Animator::ResetTrigger(const std::string& name) {
    if (int i = ParamIndex(name, AnimParamType::Trigger); i >= 0) m_Values[static_cast<size_t>(i)] = 0.0f;
}

const std::string& Animator::CurrentStateName() const {
    if (!m_Controller || m_State < 0) return NO_STATE;
    return m_Controller->States()[static_cast<size_t>(m_State)].name;
}

float Animator::NormalizedTime() const {
    if (!m_Controller || m_State < 0) return 0.0f;
    const auto& clip = m_Controller->States()[static_cast<size_t>(m_State)].clip;
    // A state without a clip, or with one of zero length, counts as finished, so an exit time of 1
    // is met at once.
    if (!clip || clip->Length() <= 0.0f) return 1.0f;
    return static_cast<float>(m_Time / clip->Length());
}

// Needs a controller and a valid state index. Entering the current state again also restarts it
// and raises m_Generation, which comparing state indexes would not show. For a looping 2 s clip, a
// normalised time of 1.25 sets m_Time to 2.5 and poses at 0.5; a clip that does not loop is posed
// at its end, 2.0.
void Animator::EnterState(int state, float normalizedTime) {
    m_State = state;
    ++m_Generation;
    const auto& clip = m_Controller->States()[static_cast<size_t>(state)].clip;
    float len = clip ? clip->Length() : 0.0f;
    m_Time = static_cast<double>(normalizedTime) * len;
    m_EndReached = false;
    if (clip)
        clip->Sample(GetGameObject(), clip->IsLoop() && len > 0.0f ? static_cast<float>(std::fmod(m_Time, len))
                                                                   : static_cast<float>(std::min<double>(m_Time, len)));
}

void Animator::EnsureState() {
    if (m_State < 0 && m_Controller && m_Controller->DefaultState() >= 0)
        EnterState(m_Controller->DefaultState(), 0.0f);
}

bool Animator::Play(const std::string& stateName, float normalizedTime) {
    int s = m_Controller ? m_Controller->FindState(stateName) : -1;
    if (s < 0) {
        return FailSoft(false, "animator {}: no state \"{}\"", m_Controller ? m_Controller->Name() : "-", stateName);
    }
    EnterState(s, normalizedTime < 0.0f ? 0.0f : normalizedTime);
    return true;
}

int Animator::AddEventListener(EventListener listener) {
    int id = m_NextListener++;
    m_Listeners.emplace_back(id, std::move(listener));
    return id;
}

void Animator::RemoveEventListener(int id) {
    for (auto it = m_Listeners.begin(); it != m_Listeners.end(); ++it) {
        if (it->first == id) {
            m_Listeners.erase(it);
            return;
        }
    }
}

void Animator::Deliver(const AnimationEvent& e) {
    GameObject* go = GetGameObject();
    // Collect first: a receiver may add or remove components.
    std::vector<Ref<Component>> receivers;
    for (const auto& c : go->GetComponents()) {
        if (dynamic_cast<AnimationEventReceiver*>(c.get()) && !c->IsDestroying()) receivers.emplace_back(c.get());
    }
    for (auto& r : receivers) {
        // Looked up again for each call: a receiver that an earlier one has destroyed or disabled
        // is passed over.
        if (Component* c = r.Get(); c && c->IsEnabled()) dynamic_cast<AnimationEventReceiver*>(c)->OnAnimationEvent(e);
    }
    // Works on a copy, so a listener may add or remove listeners while the loop runs; such changes
    // count from the next event on.
    auto listeners = m_Listeners;
    for (auto& [id, fn] : listeners) fn(e);
}

void Animator::FireEvents(const AnimationClip& clip, double from, double to) {
    const auto& events = clip.Events();
    if (events.empty() || to < from) return;
    const unsigned gen = m_Generation;
    Ref<Component> self(this);
    const double len = clip.Length();
    auto alive = [&] { return self.Get() && m_Generation == gen; };
    // With a 1 s clip and an event at 0.2, a step from 0.9 to 2.3 visits loops 0, 1 and 2 and
    // fires at 1.2 and 2.2.
    if (clip.IsLoop() && len > 0.0) {
        // Every loop passed over, each event once per loop: times in [from, to).
        for (double k = std::floor(from / len); k * len < to; k += 1.0) {
            for (const AnimationEvent& e : events) {
                double t = k * len + e.time;
                if (t >= from && t < to) {
                    Deliver(e);
                    if (!alive()) return;
                }
            }
        }
        return;
    }
    // The time of a clip that does not loop stops at its length, so without this flag an event
    // placed at the very end would fire again every frame.
    if (m_EndReached) return;
    const bool reachesEnd = to >= len;
    for (const AnimationEvent& e : events) {
        // The step that reaches the end also takes events at the end time itself, which e.time <
        // to would miss when to equals the length.
        if (e.time >= from && (e.time < to || reachesEnd)) {
            Deliver(e);
            if (!alive()) return;
        }
    }
    if (reachesEnd) m_EndReached = true;
}

// All conditions must hold, and an empty list holds. A set trigger is stored as 1, so it passes
// If.
bool Animator::ConditionsHold(const AnimTransition& t) const {
    for (const AnimCondition& c : t.conditions) {
        int i = m_Controller->FindParameter(c.parameter);
        if (i < 0) return false;
        float v = m_Values[static_cast<size_t>(i)];
        switch (c.mode) {
        case AnimConditionMode::If:
            if (v == 0.0f) return false;
            break;
        case AnimConditionMode::IfNot:
            if (v != 0.0f) return false;
            break;
        case AnimConditionMode::Greater:
            if (!(v > c.threshold)) return false;
            break;
        case AnimConditionMode::Less:
            if (!(v < c.threshold)) return false;
            break;
        case AnimConditionMode::Equals:
            if (v != c.threshold) return false;
            break;
        case AnimConditionMode::NotEqual:
            if (v == c.threshold) return false;
            break;
        }
    }
    return true;
}

void Animator::TakeTransitions() {
    const std::string& current = CurrentStateName();
    // Any-state transitions first, then the current state's, each in the order they were added.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimTransition& t : m_Controller->Transitions()) {
            if (pass == 0 ? !t.from.empty() : t.from != current) continue;
            // Without this, an any-state transition that has only an exit time would keep
            // restarting the state it leads to.
            if (pass == 0 && t.to == current && t.conditions.empty()) continue;
            if (t.hasExitTime && NormalizedTime() < t.exitTime) continue;
            if (!t.hasExitTime && t.conditions.empty()) continue; // would fire every frame
            if (!ConditionsHold(t)) continue;
            // Clears only the triggers this transition tested; others stay set for later frames.
            // ConditionsHold() has already shown that each parameter exists.
            for (const AnimCondition& c : t.conditions) {
                int i = m_Controller->FindParameter(c.parameter);
                if (m_Controller->Parameters()[static_cast<size_t>(i)].type == AnimParamType::Trigger)
                    m_Values[static_cast<size_t>(i)] = 0.0f;
            }
            EnterState(m_Controller->FindState(t.to), 0.0f);
            // At most one transition is taken per step.
            return;
        }
    }
}

void Animator::Advance(float dt) {
    if (!m_Controller || !IsActiveAndEnabled()) return;
    EnsureState();
    if (m_State < 0) return;
    const AnimState& state = m_Controller->States()[static_cast<size_t>(m_State)];
    // The speeds multiply: an animator speed of 2, a state speed of 0.5 and a speed parameter of 3
    // move the clip 0.06 s for a dt of 0.02.
    float speed = m_Speed * state.speed;
    if (!state.speedParameter.empty()) {
        int i = m_Controller->FindParameter(state.speedParameter);
        if (i >= 0) speed *= m_Values[static_cast<size_t>(i)];
    }
    const double from = m_Time;
    double to = from + static_cast<double>(dt) * speed;
    // A negative speed plays backwards but stops at the start of the state; FireEvents() fires
    // nothing on a backward step.
    if (to < 0.0) to = 0.0;
    const unsigned gen = m_Generation;
    Ref<Component> self(this);
    if (state.clip) {
        const AnimationClip& clip = *state.clip;
        const double len = clip.Length();
        // Events fire before m_Time moves, so a handler that asks for NormalizedTime() gets the
        // value from before this step.
        FireEvents(clip, from, to);
        // Going on after a state change would overwrite the time that EnterState() has just set
        // with that of the old state.
        if (!self.Get() || m_Generation != gen) return; // an event changed the state or ended us
        if (clip.IsLoop() && len > 0.0) {
            // For a 1 s clip, 1024.5 folds to 1.5: the pose is the same, and the added length
            // keeps NormalizedTime() at 1 or more, so an exit time of 1 still counts as reached.
            m_Time = to;
            // Keep the unwrapped time small so float precision never drifts over hours of play.
            if (m_Time > len * 1024.0) m_Time = std::fmod(m_Time, len) + len;
            clip.Sample(GetGameObject(), static_cast<float>(std::fmod(m_Time, len)));
        } else {
            m_Time = std::min(to, len);
            clip.Sample(GetGameObject(), static_cast<float>(m_Time));
        }
    } else {
        m_Time = to;
    }
    // Comes last so that exit times see this step's time; a state entered here is posed at its
    // start in the same frame.
    TakeTransitions();
}

} // namespace eng
