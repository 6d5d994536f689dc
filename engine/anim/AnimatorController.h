// An animator's state machine: parameters (bool, float, int, trigger) with defaults, states that
// play a clip at a speed (optionally times a float parameter), transitions from a state or from
// any state under conditions and an optional exit time, and the default state. Built in code or
// read from a JSON text asset (format below). Shared read-only by animators. Main thread only.
//
// {"parameters":[{"name":"Walk","type":"bool","default":false}],
//  "clips":[{"name":"walk","length":0.5,"loop":true,
//            "curves":[{"path":"","property":"positionY","keys":[[0,0],[0.25,0.1,0,0],[0.5,0]],"smooth":true}],
//            "sprites":[{"path":"body","keys":[[0,"walk1"],[0.25,"walk2"]]}],
//            "events":[{"time":0.25,"function":"SendEvent","string":"step","int":0,"float":0}]}],
//  "states":[{"name":"Walk","clip":"walk","speed":1,"speedParameter":"Speed"}],
//  "defaultState":"Walk",
//  "transitions":[{"from":"Idle","to":"Walk","conditions":[{"parameter":"Walk","mode":"if"}],
//                  "hasExitTime":false,"exitTime":1}]}      ("from":"*" is any state)
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

enum class AnimParamType { Bool, Float, Int, Trigger };
enum class AnimConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimParameter {
    std::string name;
    AnimParamType type = AnimParamType::Bool;
    float defaultValue = 0.0f;
};

struct AnimCondition {
    std::string parameter;
    AnimConditionMode mode = AnimConditionMode::If;
    float threshold = 0.0f;
};

struct AnimTransition {
    std::string from; // empty: any state
    std::string to;
    std::vector<AnimCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f; // normalised time of the source state
};

struct AnimState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1.0f;
    std::string speedParameter;
};

class AnimatorController {
public:
    explicit AnimatorController(std::string name = "");

    AnimatorController& AddParameter(const std::string& name, AnimParamType type, float defaultValue = 0.0f);
    AnimatorController& AddState(AnimState state);
    AnimatorController& AddTransition(AnimTransition transition);
    // The first state added is the default until this is called.
    AnimatorController& SetDefaultState(const std::string& name);

    const std::string& Name() const { return m_Name; }
    const std::vector<AnimParameter>& Parameters() const { return m_Parameters; }
    const std::vector<AnimState>& States() const { return m_States; }
    const std::vector<AnimTransition>& Transitions() const { return m_Transitions; }
    int FindState(const std::string& name) const;
    int FindParameter(const std::string& name) const;
    int DefaultState() const { return m_Default; }

    // Parses the JSON format above; problems are logged with the source name and null returned
    // (a bad entry inside an otherwise good file is logged and skipped).
    static std::shared_ptr<AnimatorController> FromJson(const std::string& text, const std::string& sourceName);
    // A text asset by resource name.
    static std::shared_ptr<AnimatorController> Load(const std::string& resourceName);

private:
    std::string m_Name;
    std::vector<AnimParameter> m_Parameters;
    std::vector<AnimState> m_States;
    std::vector<AnimTransition> m_Transitions;
    int m_Default = -1;
};

} // namespace eng
