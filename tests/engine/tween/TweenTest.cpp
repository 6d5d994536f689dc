/*
 * Tweens are driven through real application frames of a fixed length, and the values they write
 * are compared with hand-computed times. Each test creates tweens, advances the clock with Frames,
 * and reads the target between steps. Single tweens, sequences, nesting, loops, restarts,
 * destroyed targets and typed-out text are covered. The tween manager is shared, so the fixture
 * resets the engine around every test.
 */
#include <gtest/gtest.h>

#include "support/EngineState.h"

#include <stdexcept>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingletonRegistry.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float DT = 1.0f / 60.0f;

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    // Runs before and after each test, so that leftover tweens cannot add to the manager's count
    // or write to locals that are gone.
    static void Clean() { ResetEngineState(); }
    static void Frames(int n, float dt = DT) {
        for (int i = 0; i < n; ++i) eng::Application::Get().RunFrame(dt);
    }
};

TEST_F(TweenTest, JumpOfPointSixteenSecondsReturnsToItsStartAndCanBeRestarted) {
    auto* go = eng::GameObject::Create("monster");
    eng::Transform* t = go->GetTransform();
    t->SetLocalPosition({1.0f, 2.0f, 0.0f});
    int completed = 0;
    // 0.16 s is 9.6 frames at 60 per second, so the jump ends in the tenth of the twelve frames.
    // The peak falls between two frames, hence the lower bound of 2.15 instead of an exact 2.2.
    auto jump = eng::Tweens::LocalJump(t, t->GetLocalPosition(), 0.2f, 1, 0.16f);
    // Without this the finished jump would be killed and could not be restarted.
    jump->SetAutoKill(false).OnComplete([&] { ++completed; });

    float highest = 0.0f;
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        highest = std::max(highest, t->GetLocalPosition().y);
    }
    EXPECT_GT(highest, 2.15f); // it did leave the ground (apex is 0.2 above)
    EXPECT_LE(highest, 2.2001f);
    EXPECT_EQ(t->GetLocalPosition(), (eng::Vec3{1.0f, 2.0f, 0.0f}));
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(jump->IsActive()); // kept for reuse

    jump->Restart();
    // Five frames are about 0.083 s, close to the top of the arc; ten more run past the end and
    // complete it a second time.
    Frames(5);
    EXPECT_GT(t->GetLocalPosition().y, 2.0f);
    Frames(10);
    EXPECT_EQ(t->GetLocalPosition(), (eng::Vec3{1.0f, 2.0f, 0.0f}));
    EXPECT_EQ(completed, 2);
}

TEST_F(TweenTest, SequenceCallbacksFireAtTheirTimesOncePerLoop) {
    std::vector<std::pair<char, double>> fired;
    auto now = [] { return eng::Time::TimeSinceStartup(); };
    auto seq = eng::Tweens::NewSequence();
    float value = 0.0f;
    seq->InsertCallback(0.0f,
                        [&] {
                            fired.push_back({'a', now()});
                        })
        .InsertCallback(0.25f,
                        [&] {
                            fired.push_back({'b', now()});
                        })
        .Insert(0.1f, eng::Tweens::Float(0.0f, 1.0f, 0.4f, [&](const float& v) { value = v; }))
        .AppendCallback([&] {
            fired.push_back({'c', now()});
        });
    seq->SetLoops(2);
    int completed = 0;
    seq->OnComplete([&] { ++completed; });
    EXPECT_FLOAT_EQ(seq->Duration(), 0.5f);

    // Two loops need 1 s, or 20 frames. The other 80 show that nothing fires again after
    // completion and that OnComplete runs once, not once per loop.
    Frames(100, 0.05f);
    ASSERT_EQ(fired.size(), 6u);
    const char order[] = {'a', 'b', 'c', 'a', 'b', 'c'};
    // Each callback fires in the first frame whose time reaches it (frames are 0.05 s); the
    // second loop's start callback fires in the frame that ends the first loop.
    const double at[] = {0.05, 0.25, 0.5, 0.5, 0.75, 1.0};
    for (size_t i = 0; i < fired.size(); ++i) {
        EXPECT_EQ(fired[i].first, order[i]) << i;
        EXPECT_NEAR(fired[i].second, at[i], 1e-4) << i;
    }
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenTest, SequenceDelaysTweensAndMovesRelativelyLikeAToast) {
    auto* go = eng::GameObject::Create("toast");
    eng::Transform* t = go->GetTransform();
    eng::Color colour = eng::Color::White();
    bool done = false;
    auto seq = eng::Tweens::NewSequence(go);
    auto move = eng::Tweens::LocalMove(t, {0.0f, 100.0f, 0.0f}, 1.0f);
    move->SetRelative().SetEase(eng::Ease::Linear);
    seq->Insert(0.0f, move)
        .Insert(0.7f, eng::Tweens::Fade([&] { return colour; }, [&](const eng::Color& c) { colour = c; }, 0.0f, 0.3f))
        .OnComplete([&] { done = true; });
    // Set after the sequence is built but before it runs: the relative move reads its start when
    // it begins. At 0.6 s y is therefore 10 + 60 = 70, and at the end 10 + 100 = 110.
    t->SetLocalPosition({5.0f, 10.0f, 0.0f});

    Frames(12, 0.05f); // 0.6 s: moving, not fading yet
    EXPECT_NEAR(t->GetLocalPosition().y, 70.0f, 1e-3);
    EXPECT_FLOAT_EQ(colour.a, 1.0f);
    // The fade covers 0.7 to 1.0 s, so at 0.8 it is partly done.
    Frames(4, 0.05f); // 0.8 s
    EXPECT_LT(colour.a, 1.0f);
    EXPECT_GT(colour.a, 0.0f);
    Frames(5, 0.05f);
    EXPECT_TRUE(done);
    EXPECT_NEAR(t->GetLocalPosition().y, 110.0f, 1e-3);
    EXPECT_FLOAT_EQ(colour.a, 0.0f);
    EXPECT_EQ(t->GetLocalPosition().x, 5.0f);
}

TEST_F(TweenTest, JoinedAndNestedTweensRunTogetherAndRewindOnRestart) {
    auto* go = eng::GameObject::Create("card");
    eng::Transform* t = go->GetTransform();
    t->SetLocalScale({0.0f, 0.0f, 1.0f});
    float tail = 0.0f;
    auto inner = eng::Tweens::NewSequence();
    inner->AppendInterval(0.1f).Append(eng::Tweens::Float(0.0f, 1.0f, 0.2f, [&](const float& v) { tail = v; }));
    auto seq = eng::Tweens::NewSequence(go);
    // Join starts the scale together with the move, at 0 to 0.3 s. The inner sequence follows at
    // 0.3, waits 0.1 and raises tail from 0.4 to 0.6, which gives the total of 0.6.
    seq->Append(eng::Tweens::LocalMove(t, {2.0f, 0.0f, 0.0f}, 0.3f))
        .Join(eng::Tweens::Scale(t, 1.0f, 0.3f))
        .Append(inner);
    seq->SetAutoKill(false);
    EXPECT_FLOAT_EQ(seq->Duration(), 0.6f);
    Frames(3, 0.05f);
    EXPECT_GT(t->GetLocalPosition().x, 0.0f);
    EXPECT_GT(t->GetLocalScale().x, 0.0f); // both move in the same frames
    // Now at 0.35 s: the first pair is finished and the inner interval is still running.
    Frames(4, 0.05f);
    EXPECT_FLOAT_EQ(t->GetLocalPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(t->GetLocalScale().y, 1.0f);
    EXPECT_FLOAT_EQ(tail, 0.0f); // the nested sequence waits out its interval
    Frames(6, 0.05f);
    EXPECT_FLOAT_EQ(tail, 1.0f);
    EXPECT_TRUE(seq->IsComplete());
    // Restart rewinds at once, including the nested sequence, so the starting values can be read
    // without running a frame.
    seq->Restart();
    EXPECT_FLOAT_EQ(t->GetLocalPosition().x, 0.0f); // children went back to their starts
    EXPECT_FLOAT_EQ(t->GetLocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(tail, 0.0f);
    Frames(13, 0.05f);
    EXPECT_FLOAT_EQ(t->GetLocalPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(tail, 1.0f);
    // inner already belongs to seq, so adding it again throws, even to the same parent.
    EXPECT_THROW(seq->Append(inner), std::logic_error); // one sequence per tween
}

TEST_F(TweenTest, DestroyedTargetKillsTheTweenWithoutCallbacks) {
    auto* go = eng::GameObject::Create("coin");
    int updates = 0;
    int completes = 0;
    auto tween = eng::Tweens::MoveX(go->GetTransform(), 3.0f, 1.0f);
    tween->OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
    auto seq = eng::Tweens::NewSequence();
    seq->Append(eng::Tweens::MoveY(go->GetTransform(), 2.0f, 1.0f));
    Frames(2);
    EXPECT_EQ(updates, 2);
    eng::Destroy(go);
    Frames(1); // destroyed at the end of this frame
    // Destruction waits for the end of the frame, so the tween may still update in it. The count
    // is read only after that.
    int seen = updates;
    Frames(20);
    EXPECT_EQ(updates, seen);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(tween->IsActive());
    // Only 23 of the sequence's 60 frames have passed. It keeps its full length although its child
    // is gone, and leaves the manager once that time is over.
    EXPECT_EQ(eng::TweenManager::Get().Count(), 1u); // only the sequence (1 s), its child is gone
    Frames(60);
    EXPECT_EQ(eng::TweenManager::Get().Count(), 0u);
}

TEST_F(TweenTest, ReAimedFloatTweenCountsFromTheNewStart) {
    float shown = 0.0f;
    auto count = eng::Tweens::Float(0.0f, 100.0f, 0.5f, [&](const float& v) { shown = v; });
    count->SetAutoKill(false).SetEase(eng::Ease::Linear);
    Frames(40);
    EXPECT_FLOAT_EQ(shown, 100.0f);
    // The new range takes effect through the Restart, which writes 100 immediately. Half way
    // through, the value is 100 + 150 * 0.5 = 175.
    count->ChangeValues(100.0f, 250.0f);
    count->Restart();
    EXPECT_FLOAT_EQ(shown, 100.0f);
    Frames(15); // 0.25 s of 0.5
    EXPECT_NEAR(shown, 175.0f, 0.5f);
    Frames(30);
    EXPECT_FLOAT_EQ(shown, 250.0f);
    EXPECT_EQ(eng::TweenManager::Get().Count(), 1u);
    // 0.125 s of 0.5 is a quarter: 100 + 150 * 0.25 = 137.5. The frames that follow must not move
    // it.
    count->Goto(0.125f); // back to a quarter, paused there
    EXPECT_NEAR(shown, 137.5f, 1e-3);
    Frames(5);
    EXPECT_NEAR(shown, 137.5f, 1e-3);
}

TEST_F(TweenTest, DelayKillCompleteAndYoyo) {
    float v = 0.0f;
    auto delayed = eng::Tweens::Float([&] { return v; }, [&](const float& x) { v = x; }, 1.0f, 0.25f);
    delayed->SetDelay(0.25f).SetEase(eng::Ease::Linear);
    v = 0.5f; // the start is read when the tween starts, after its delay
    // 0.0625 is a power of two, so four frames add up to exactly the 0.25 s delay. Two more reach
    // half of the duration: 0.5 + 0.5 * 0.5 = 0.75.
    Frames(4, 0.0625f);
    EXPECT_FLOAT_EQ(v, 0.5f);
    Frames(2, 0.0625f);
    EXPECT_FLOAT_EQ(v, 0.75f);
    // Kill(true) first jumps to the end value, so v becomes 1 without another frame.
    delayed->Kill(true);
    EXPECT_FLOAT_EQ(v, 1.0f);

    float w = 0.0f;
    auto yoyo = eng::Tweens::Float(0.0f, 1.0f, 0.5f, [&](const float& x) { w = x; });
    // The second loop runs backwards, so two loops finish at the start value, 0.
    yoyo->SetLoops(2, eng::LoopType::Yoyo).SetEase(eng::Ease::Linear);
    Frames(15, 0.05f); // 0.75 s: half way back
    EXPECT_NEAR(w, 0.5f, 1e-4);
    Frames(10, 0.05f);
    EXPECT_FLOAT_EQ(w, 0.0f);
    EXPECT_FALSE(yoyo->IsActive());
}

TEST_F(TweenTest, TypewriterKeepsRichTextTagsWhole) {
    std::string shown;
    auto typing =
        eng::Tweens::Text([&](const std::string& s) { shown = s; }, "点<color=#ff0000>击</color>书桌<b>!</b>", 0.5f);
    // Only characters outside tags count, and they count as characters, not UTF-8 bytes: 点, 击, 书,
    // 桌 and '!'.
    EXPECT_EQ(typing->VisibleLength(), 5);
    // A prefix holds all the tags from the beginning and leaves out only hidden characters, so no
    // cut can fall inside a tag or leave one unclosed.
    EXPECT_EQ(typing->Prefix(0), "<color=#ff0000></color><b></b>");
    EXPECT_EQ(typing->Prefix(2), "点<color=#ff0000>击</color><b></b>");
    Frames(3, 0.1f); // 0.3 s of 0.5: 3 characters
    EXPECT_EQ(shown, "点<color=#ff0000>击</color>书<b></b>");
    Frames(3, 0.1f);
    EXPECT_EQ(shown, "点<color=#ff0000>击</color>书桌<b>!</b>");
    EXPECT_EQ(eng::TypewriterTween::CountVisible("a < b"), 5); // a lone '<' is text
}

} // namespace
