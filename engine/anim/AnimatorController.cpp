/*
 * Holds the parameters, states and transitions that animators share, and builds them from JSON.
 * States and parameters are referred to by their index in these lists, which Animator keeps or
 * looks up by name. FromJson() reads parameters, clips, states, the default state and transitions
 * in that order, because each step checks names against those read before it. An entry with an
 * unknown name or type is logged and dropped or left incomplete, while malformed JSON or a missing
 * required field gives up the whole controller.
 */
#include "engine/anim/AnimatorController.h"

#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/core/Resources.h"

namespace eng {

AnimatorController::AnimatorController(std::string name) : m_Name(std::move(name)) {}

AnimatorController& AnimatorController::AddParameter(const std::string& name, AnimParamType type, float defaultValue) {
    // The first parameter of a name wins and a repeat is ignored. Add parameters before an
    // Animator takes the controller, since it sizes its list of values at that moment.
    if (FindParameter(name) < 0) m_Parameters.push_back({name, type, defaultValue});
    return *this;
}

AnimatorController& AnimatorController::AddState(AnimState state) {
    m_States.push_back(std::move(state));
    // The first state added is the default until SetDefaultState() names another.
    if (m_Default < 0) m_Default = 0;
    return *this;
}

AnimatorController& AnimatorController::AddTransition(AnimTransition transition) {
    // Order matters: of the transitions that could fire in one pass, Animator takes the one added
    // first. Names are not checked here; FromJson() checks them before it calls this.
    m_Transitions.push_back(std::move(transition));
    return *this;
}

AnimatorController& AnimatorController::SetDefaultState(const std::string& name) {
    int i = FindState(name);
    // FromJson() looks the name up first, because its catch block takes only JSON exceptions and
    // this one would pass through it.
    if (i < 0) throw std::invalid_argument("no animator state named " + name);
    m_Default = i;
    return *this;
}

int AnimatorController::FindState(const std::string& name) const {
    // If two states share a name, the first is found.
    for (size_t i = 0; i < m_States.size(); ++i) {
        if (m_States[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < m_Parameters.size(); ++i) {
        if (m_Parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

namespace {

using nlohmann::json;

// Accepts these exact lower-case words only; otherwise returns false and leaves out unset, so the
// caller must not use it.
bool ParseType(const std::string& s, AnimParamType& out) {
    if (s == "bool")
        out = AnimParamType::Bool;
    else if (s == "float")
        out = AnimParamType::Float;
    else if (s == "int")
        out = AnimParamType::Int;
    else if (s == "trigger")
        out = AnimParamType::Trigger;
    else
        return false;
    return true;
}

bool ParseMode(const std::string& s, AnimConditionMode& out) {
    if (s == "if")
        out = AnimConditionMode::If;
    else if (s == "ifNot")
        out = AnimConditionMode::IfNot;
    else if (s == "greater")
        out = AnimConditionMode::Greater;
    else if (s == "less")
        out = AnimConditionMode::Less;
    else if (s == "equals")
        out = AnimConditionMode::Equals;
    else if (s == "notEqual")
        out = AnimConditionMode::NotEqual;
    else
        return false;
    return true;
}

// An unknown property costs only its own curve. A missing "name" or "keys", or a value of the
// wrong type, throws a JSON exception that FromJson() catches, and the whole controller is lost.
// The row, counted from 1, serves only the log messages.
std::shared_ptr<AnimationClip> ParseClip(const json& j, const std::string& src, size_t row) {
    auto clip = std::make_shared<AnimationClip>(j.at("name").get<std::string>(), j.value("length", 0.0f),
                                                j.value("loop", false));
    size_t c = 0;
    for (const json& cj : j.value("curves", json::array())) {
        ++c;
        AnimProperty prop;
        if (!AnimationClip::PropertyFromName(cj.value("property", ""), prop)) {
            ErrorLog("{}: clip {} curve {}: unknown property \"{}\"", src, row, c, cj.value("property", ""));
            continue;
        }
        std::vector<Keyframe> keys;
        for (const json& k : cj.at("keys")) {
            Keyframe kf;
            kf.time = k.at(0).get<float>();
            kf.value = k.at(1).get<float>();
            // A key is [time, value] or [time, value, in tangent, out tangent]; with three entries
            // the third is ignored.
            if (k.size() >= 4) {
                kf.inTangent = k.at(2).get<float>();
                kf.outTangent = k.at(3).get<float>();
            }
            keys.push_back(kf);
        }
        AnimationCurve curve(std::move(keys));
        if (cj.value("smooth", false)) curve.SmoothTangents();
        clip->AddCurve(cj.value("path", ""), prop, std::move(curve));
    }
    for (const json& sj : j.value("sprites", json::array())) {
        std::vector<AnimationClip::SpriteKey> keys;
        // Each key is [time, sprite name]; they may come in any order, as AddSprites() sorts them.
        for (const json& k : sj.at("keys")) keys.push_back({k.at(0).get<float>(), k.at(1).get<std::string>()});
        clip->AddSprites(sj.value("path", ""), std::move(keys));
    }
    for (const json& ej : j.value("events", json::array())) {
        AnimationEvent e;
        e.time = ej.value("time", 0.0f);
        e.function = ej.value("function", "");
        e.stringParameter = ej.value("string", "");
        e.intParameter = ej.value("int", 0);
        e.floatParameter = ej.value("float", 0.0f);
        clip->AddEvent(std::move(e));
    }
    return clip;
}

} // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const std::string& text, const std::string& src) {
    // The false argument turns exceptions off, so bad syntax comes back as a discarded value,
    // tested next.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        return FailSoft(nullptr, "{}: animator controller is not a JSON object", src);
    }
    auto ctrl = std::make_shared<AnimatorController>(src);
    try {
        size_t row = 0;
        for (const json& p : doc.value("parameters", json::array())) {
            ++row;
            AnimParamType type;
            if (!ParseType(p.value("type", ""), type)) {
                ErrorLog("{}: parameter {}: unknown type \"{}\"", src, row, p.value("type", ""));
                continue;
            }
            float def = 0.0f;
            if (p.contains("default")) {
                const json& d = p.at("default");
                // Accepts true and false as well as numbers, since values of every type are kept
                // as float: true becomes 1.
                def = d.is_boolean() ? (d.get<bool>() ? 1.0f : 0.0f) : d.get<float>();
            }
            ctrl->AddParameter(p.at("name").get<std::string>(), type, def);
        }
        std::map<std::string, std::shared_ptr<AnimationClip>> clips;
        row = 0;
        for (const json& c : doc.value("clips", json::array())) {
            auto clip = ParseClip(c, src, ++row);
            // A later clip with the same name replaces the earlier one. The map lasts only for
            // this parse; afterwards a clip lives on through the states that hold it.
            clips[clip->Name()] = clip;
        }
        row = 0;
        for (const json& s : doc.value("states", json::array())) {
            ++row;
            AnimState st;
            st.name = s.at("name").get<std::string>();
            std::string clipName = s.value("clip", "");
            if (!clipName.empty()) {
                auto it = clips.find(clipName);
                if (it == clips.end()) {
                    // The state is still added, without a clip, so transitions that name it remain
                    // valid.
                    ErrorLog("{}: state {} ({}): no clip \"{}\"", src, row, st.name, clipName);
                } else {
                    st.clip = it->second;
                }
            }
            st.speed = s.value("speed", 1.0f);
            st.speedParameter = s.value("speedParameter", "");
            ctrl->AddState(std::move(st));
        }
        if (doc.contains("defaultState")) {
            std::string def = doc.at("defaultState").get<std::string>();
            // An unknown default is only logged, and the first state stays the default.
            if (ctrl->FindState(def) < 0) {
                ErrorLog("{}: default state \"{}\" does not exist", src, def);
            } else {
                ctrl->SetDefaultState(def);
            }
        }
        row = 0;
        for (const json& t : doc.value("transitions", json::array())) {
            ++row;
            AnimTransition tr;
            tr.from = t.value("from", "*");
            // An empty from stands for any state, which is what the first pass of
            // Animator::TakeTransitions() looks for; leaving the field out means the same as "*".
            if (tr.from == "*") tr.from.clear();
            tr.to = t.at("to").get<std::string>();
            if (ctrl->FindState(tr.to) < 0 || (!tr.from.empty() && ctrl->FindState(tr.from) < 0)) {
                ErrorLog("{}: transition {}: unknown state", src, row);
                continue;
            }
            tr.hasExitTime = t.value("hasExitTime", false);
            // Measured in clip lengths, so the default of 1 is the end of the clip; it has an
            // effect only when hasExitTime is true.
            tr.exitTime = t.value("exitTime", 1.0f);
            bool ok = true;
            for (const json& c : t.value("conditions", json::array())) {
                AnimCondition cond;
                cond.parameter = c.at("parameter").get<std::string>();
                if (!ParseMode(c.value("mode", "if"), cond.mode) || ctrl->FindParameter(cond.parameter) < 0) {
                    ErrorLog("{}: transition {}: bad condition on \"{}\"", src, row, cond.parameter);
                    // One bad condition drops the whole transition; keeping it without that
                    // condition would let it fire more often than the data asks for.
                    ok = false;
                    break;
                }
                cond.threshold = c.value("threshold", 0.0f);
                tr.conditions.push_back(cond);
            }
            if (ok) ctrl->AddTransition(std::move(tr));
        }
    } catch (const json::exception& e) {
        // The half-built controller is thrown away, so a caller gets either a controller read to
        // the end or null.
        return FailSoft(nullptr, "{}: malformed animator controller: {}", src, e.what());
    }
    return ctrl;
}

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& resourceName) {
    auto text = Resources::LoadText(resourceName);
    if (!text) {
        return FailSoft(nullptr, "{}: no such animator controller", resourceName);
    }
    // The resource name also becomes the controller's name and the prefix of its log messages.
    return FromJson(*text, resourceName);
}

} // namespace eng
