/*
 * Checks keyframed animation by running whole application frames and looking at what comes out:
 * transforms, hook calls, event lists, state names and log text. The fixture parses one JSON
 * controller for each test, and the tests attach an animator built from it to a fresh object. From
 * there parameters and direct plays choose the state, and frame time moves its clip, which poses
 * objects and sends events. Engine state, binding hooks and the log are global, so they are reset
 * around each test. The last test builds its controller in code instead.
 */
#include <gtest/gtest.h>

#include "support/EngineState.h"

#include <map>
#include <vector>

#include "engine/anim/AnimationBindings.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingletonRegistry.h"
#include "engine/core/Time.h"

namespace {

// Needs no registration: sitting on the same object as the animator is enough for it to receive
// events. Each entry joins function and string argument, as in "SendEvent:mid", and pairs it with
// the engine time of delivery.
class Recorder : public eng::Component, public eng::AnimationEventReceiver {
public:
    std::vector<std::pair<std::string, double>> got;
    void OnAnimationEvent(const eng::AnimationEvent& e) override {
        got.emplace_back(e.function + ":" + e.stringParameter, eng::Time::TimeSinceStartup());
    }
};

// Mixes valid entries with four deliberate mistakes: the parameter type "colour", the property
// "wobble", the clip "nothing" and the target state "Nowhere". Each must be reported without
// losing the rest, because the other tests play the valid states. An empty path addresses the
// animator's own object, while "body" addresses the child of that name. Adding or removing entries
// changes the counts and positions checked in the loading test.
const char* CONTROLLER = R"({
  "parameters": [{"name": "Walk", "type": "bool", "default": false},
                 {"name": "Speed", "type": "float", "default": 1},
                 {"name": "Done", "type": "trigger"},
                 {"name": "Odd", "type": "colour"}],
  "clips": [
    {"name": "idle", "length": 1.0, "loop": true,
     "curves": [{"path": "", "property": "positionY", "keys": [[0, 0], [0.5, 1], [1, 0]]},
                {"path": "", "property": "wobble", "keys": [[0, 0]]}],
     "events": [{"time": 0.0, "function": "SendEvent", "string": "start"},
                {"time": 0.5, "function": "SendEvent", "string": "mid"}]},
    {"name": "walk", "length": 0.4, "loop": true,
     "sprites": [{"path": "body", "keys": [[0, "walk1"], [0.2, "walk2"]]}],
     "curves": [{"path": "body", "property": "colorA", "keys": [[0, 1], [0.4, 0.2]]}]},
    {"name": "finish", "length": 0.5, "loop": false,
     "curves": [{"path": "", "property": "scaleX", "keys": [[0, 1], [0.5, 2]]}],
     "events": [{"time": 0.5, "function": "SendEvent", "string": "complete"}]}
  ],
  "states": [{"name": "Idle", "clip": "idle", "speedParameter": "Speed"},
             {"name": "Walk", "clip": "walk"},
             {"name": "Finish", "clip": "finish"},
             {"name": "Broken", "clip": "nothing"}],
  "defaultState": "Idle",
  "transitions": [{"from": "Idle", "to": "Walk", "conditions": [{"parameter": "Walk", "mode": "if"}]},
                  {"from": "Walk", "to": "Idle", "conditions": [{"parameter": "Walk", "mode": "ifNot"}]},
                  {"from": "*", "to": "Finish", "conditions": [{"parameter": "Done", "mode": "if"}]},
                  {"from": "Finish", "to": "Idle", "hasExitTime": true, "exitTime": 1.0},
                  {"from": "Idle", "to": "Nowhere"}]
})";

class AnimatorTest : public ::testing::Test {
protected:
    // The listener goes in before the controller is parsed, since the load errors are part of what
    // the tests read from m_Log. The level argument can be ignored because the text already
    // carries a prefix such as [ERROR].
    void SetUp() override {
        Clean();
        m_LogId = eng::Log::AddListener([this](eng::Log::Level, const std::string& s) { m_Log += s + "\n"; });
        m_Ctrl = eng::AnimatorController::FromJson(CONTROLLER, "MonsterAnimator");
    }
    // The listener captures this, and the fixture object is destroyed after its test, so it has to
    // be unregistered here.
    void TearDown() override {
        eng::Log::RemoveListener(m_LogId);
        Clean();
    }
    // Sprite and colour hooks set by a test hold references to its local maps. Resetting the
    // bindings keeps them from being called by a later test.
    static void Clean() {
        ResetEngineState();
        eng::AnimationBindings::Reset();
    }
    // With the default step, 20 frames make one second of engine time.
    static void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) eng::Application::Get().RunFrame(dt);
    }
    std::shared_ptr<eng::AnimatorController> m_Ctrl;
    std::string m_Log;
    int m_LogId = 0;
};

TEST_F(AnimatorTest, JsonControllerLoadsAndReportsBadEntries) {
    ASSERT_TRUE(m_Ctrl);
    EXPECT_EQ(m_Ctrl->States().size(), 4u);
    EXPECT_EQ(m_Ctrl->Parameters().size(), 3u);  // the unknown type is skipped
    // Positions in the messages count from 1, so the fifth transition is the one to "Nowhere",
    // just as "Odd" is parameter 4.
    EXPECT_EQ(m_Ctrl->Transitions().size(), 4u); // the one to a missing state is skipped
    EXPECT_NE(m_Log.find("[ERROR] MonsterAnimator: parameter 4"), std::string::npos);
    EXPECT_NE(m_Log.find("unknown property \"wobble\""), std::string::npos);
    EXPECT_NE(m_Log.find("no clip \"nothing\""), std::string::npos);
    EXPECT_NE(m_Log.find("transition 5"), std::string::npos);
    EXPECT_FALSE(eng::AnimatorController::FromJson("[1, 2", "Bad"));
    // A state without a name rejects the whole controller, unlike an unknown clip, which is logged
    // while its state is kept: "Broken" is among the four states counted above.
    EXPECT_FALSE(eng::AnimatorController::FromJson(R"({"states": [{"speed": 1}]})", "NoName"));
    EXPECT_NE(m_Log.find("[ERROR] NoName: malformed"), std::string::npos);
}

TEST_F(AnimatorTest, EventFiresOncePerLoopAndCurvesPose) {
    auto* go = eng::GameObject::Create("monster");
    auto* rec = go->AddComponent<Recorder>();
    auto* anim = go->AddComponent<eng::Animator>(m_Ctrl);
    std::vector<std::string> heard;
    anim->AddEventListener([&](const eng::AnimationEvent& e) { heard.push_back(e.stringParameter); });
    // The step 0.0625 is exact in binary, so 8 frames add up to exactly 0.5 and the boundary check
    // doesn't hang on rounding. The pose is taken at 0.5 itself, where positionY is 1, though the
    // event at that time waits for the next frame.
    Frames(8, 0.0625f); // 0.5 s: events in [0, 0.5) — the start, not yet the middle
    EXPECT_EQ(rec->got.size(), 1u);
    EXPECT_NEAR(go->GetTransform()->GetLocalPosition().y, 1.0f, 1e-4);
    Frames(40, 0.0625f); // 3.0 s in all: three loops
    std::vector<std::string> names;
    for (auto& [n, t] : rec->got) names.push_back(n);
    EXPECT_EQ(names, (std::vector<std::string>{"SendEvent:start", "SendEvent:mid", "SendEvent:start", "SendEvent:mid",
                                               "SendEvent:start", "SendEvent:mid"}));
    EXPECT_EQ(heard.size(), 6u);
    // Large steps still deliver every loop's events, in order.
    rec->got.clear();
    Frames(1, 2.5f);
    EXPECT_EQ(rec->got.size(), 5u); // [3.0, 5.5): start, mid, start, mid, start
    EXPECT_EQ(rec->got.front().first, "SendEvent:start");
    EXPECT_EQ(rec->got.back().first, "SendEvent:start");
}

TEST_F(AnimatorTest, ParametersDriveTransitionsAndTriggersAreConsumed) {
    auto* go = eng::GameObject::Create("monster");
    auto* body = eng::GameObject::Create("body", go);
    std::map<eng::GameObject*, std::string> sprites;
    std::map<eng::GameObject*, eng::Color> colours;
    eng::AnimationBindings::SetSpriteHook([&](eng::GameObject* o, const std::string& s) { sprites[o] = s; });
    // The getter supplies a complete colour, white until one has been stored, because the walk
    // clip animates just the alpha.
    eng::AnimationBindings::SetColorHooks(
        [&](eng::GameObject* o) -> std::optional<eng::Color> {
            return colours.count(o) ? colours[o] : eng::Color::White();
        },
        [&](eng::GameObject* o, const eng::Color& c) { colours[o] = c; });
    auto* anim = go->AddComponent<eng::Animator>(m_Ctrl);
    Frames(1);
    EXPECT_EQ(anim->CurrentStateName(), "Idle");
    anim->SetBool("Walk", true);
    Frames(1);
    EXPECT_EQ(anim->CurrentStateName(), "Walk");
    Frames(5); // 0.25 s into the walk
    EXPECT_EQ(sprites[body], "walk2");
    // Keys without tangents are flat: the alpha eases in and out between them.
    EXPECT_NEAR(colours[body].a, eng::AnimationCurve::EaseInOut(0.0f, 1.0f, 0.4f, 0.2f).Evaluate(0.25f), 1e-3);
    // The transition from "*" applies in whatever state is current, here Walk.
    anim->SetTrigger("Done");
    Frames(1);
    EXPECT_EQ(anim->CurrentStateName(), "Finish");
    Frames(11); // 0.55 s: the finish clip (0.5 s) has ended and its exit-time transition went back
    EXPECT_EQ(anim->CurrentStateName(), "Walk"); // Idle, then Walk again at once (Walk is still true)
    // Neither Idle nor Walk has a scaleX curve, so the last value written by Finish stays on the
    // object.
    EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalScale().x, 2.0f);
    anim->SetBool("Walk", false);
    Frames(1);
    EXPECT_EQ(anim->CurrentStateName(), "Idle"); // and the trigger did not fire again
    anim->SetBool("Nope", true);
    EXPECT_NE(m_Log.find("no parameter \"Nope\""), std::string::npos);
}

TEST_F(AnimatorTest, PlayByNameSpeedAndEnableSwitch) {
    auto* go = eng::GameObject::Create("desk");
    auto* rec = go->AddComponent<Recorder>();
    auto* anim = go->AddComponent<eng::Animator>(m_Ctrl);
    ASSERT_TRUE(anim->Play("Finish", 1.0f)); // jump to the end: posed at once, its events skipped
    EXPECT_FLOAT_EQ(go->GetTransform()->GetLocalScale().x, 2.0f);
    EXPECT_FALSE(anim->Play("Missing"));
    EXPECT_NE(m_Log.find("no state \"Missing\""), std::string::npos);

    // Playing the current state again restarts it from 0, which undoes the jump to the end.
    anim->Play("Finish");
    anim->SetSpeed(0.5f);
    // 10 frames of 0.05 s at speed 0.5 move the clip by 0.25 s of its 0.5 s, taking scaleX from 1
    // to 1.5.
    Frames(10); // 0.5 s at half speed: half way
    EXPECT_NEAR(go->GetTransform()->GetLocalScale().x, 1.5f, 1e-3);
    anim->SetEnabled(false);
    // These 20 frames would be enough to finish the clip if a disabled animator still advanced.
    Frames(20);
    EXPECT_NEAR(go->GetTransform()->GetLocalScale().x, 1.5f, 1e-3);
    EXPECT_TRUE(rec->got.empty());
    anim->SetEnabled(true);
    Frames(10);
    // The event lies exactly at the clip's length. A clip that doesn't loop still has to deliver
    // it on reaching the end, although a step otherwise leaves out its end time.
    ASSERT_EQ(rec->got.size(), 1u); // the end event, exactly once
    EXPECT_EQ(rec->got[0].first, "SendEvent:complete");

    // The speed parameter scales a state.
    anim->Play("Idle");
    anim->SetSpeed(1.0f);
    anim->SetFloat("Speed", 0.0f);
    Frames(5);
    EXPECT_FLOAT_EQ(anim->NormalizedTime(), 0.0f);
    anim->SetFloat("Speed", 2.0f);
    Frames(5);
    // 5 frames of 0.05 s at speed 2 give 0.5 s of the 1 s clip. The state starts from 0 because
    // the speed of 0 held it there.
    EXPECT_NEAR(anim->NormalizedTime(), 0.5f, 1e-4);
}

TEST_F(AnimatorTest, DestroyingTheObjectFromAnEventStopsDelivery) {
    auto ctrl = std::make_shared<eng::AnimatorController>("effect");
    auto clip = std::make_shared<eng::AnimationClip>("turn", 0.2f, false);
    clip->AddEvent({0.1f, "DestroySelf", "", 0, 0.0f}).AddEvent({0.1f, "SendEvent", "late", 0, 0.0f});
    ctrl->AddState({"Turn", clip, 1.0f, ""});
    auto* go = eng::GameObject::Create("effect");
    auto* anim = go->AddComponent<eng::Animator>(ctrl);
    int delivered = 0;
    // Destruction is requested while events are still being delivered. It takes effect later, so
    // the animator and its listener stay valid for the second event at 0.1 s.
    anim->AddEventListener([&](const eng::AnimationEvent& e) {
        ++delivered;
        if (e.function == "DestroySelf") eng::Destroy(go);
    });
    Frames(3);
    EXPECT_EQ(delivered, 2); // both events of that frame, then the object is gone
    Frames(5);
    EXPECT_EQ(delivered, 2);
    // The destroyed animator must also have left the system that updates animators.
    EXPECT_EQ(eng::AnimatorSystem::Get().Count(), 0u);
}

} // namespace
