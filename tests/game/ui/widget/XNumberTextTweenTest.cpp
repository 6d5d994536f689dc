// The counting text: one tween per text, re-aimed from the displayed value; additions waiting
// under an id until PlayTween.
#include "game/ui/widget/XNumberTextTween.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "support/EngineState.h"

namespace {

class XNumberTextTweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        // The id counter is static and outlives each counter object, so it is reset for every
        // test.
        XNumberTextTween::ResetTweenIDs();
        auto* go = eng::GameObject::Create("Gold");
        text = go->AddComponent<eng::Text>();
        counter = go->AddComponent<XNumberTextTween>();
        counter->SetValue(100);
    }
    void TearDown() override { ResetEngineState(); }
    // Steps the application in fixed frames of 1/60 second, so the result does not depend on the
    // machine's speed; 0.2 seconds is about twelve frames.
    static void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60.0f) eng::Application::Get().RunFrame(1.0f / 60.0f);
    }

    eng::Text* text = nullptr;
    XNumberTextTween* counter = nullptr;
};

TEST_F(XNumberTextTweenTest, SecondAdditionReAimsTheRunningCountFromTheDisplayedValue) {
    EXPECT_EQ(text->GetText(), "100");
    counter->AddNumber(50, 50, XNumberTextTween::NO_TWEEN_ID);
    // EndValue jumps to the target at once, while Value follows the number on display.
    EXPECT_EQ(counter->EndValue(), 150);
    Run(0.2f);
    const int32_t shown = counter->Value();
    EXPECT_GT(shown, 100);
    EXPECT_LT(shown, 150);
    EXPECT_EQ(text->GetText(), std::to_string(shown));
    auto tween = counter->Tween();

    counter->AddNumber(30, 30, XNumberTextTween::NO_TWEEN_ID);
    EXPECT_EQ(counter->Tween(), tween) << "the one tween is re-aimed, not replaced";
    // The new start is the displayed number, but the new end builds on the old target: with 130 on
    // display the tween would run from 130 to 150 + 30 = 180, so nothing of the first addition is
    // lost.
    EXPECT_FLOAT_EQ(tween->StartValue(), static_cast<float>(shown));
    EXPECT_FLOAT_EQ(tween->EndValue(), 180.0f) << "the sum of both additions";
    EXPECT_EQ(counter->EndValue(), 180);
    Run(0.1f);
    EXPECT_GE(counter->Value(), shown) << "the count goes on from where it was, never back";
    // The tests count on a tween being finished 0.6 seconds after it was last aimed.
    Run(0.5f);
    EXPECT_EQ(counter->Value(), 180);
    EXPECT_EQ(text->GetText(), "180");
    EXPECT_TRUE(tween->IsActive()) << "kept for the next count";
}

TEST_F(XNumberTextTweenTest, AdditionWithAnIdWaitsForItsPlay) {
    const int32_t first = XNumberTextTween::TweenID();
    const int32_t second = XNumberTextTween::TweenID();
    EXPECT_EQ(second, first + 1);
    counter->AddNumber(20, 20, first);
    counter->AddNumber(5, 5, second);
    Run(0.6f);
    EXPECT_EQ(counter->Value(), 100) << "nothing shown before the play";
    EXPECT_EQ(counter->PendingCount(), 2u);

    counter->PlayTween(second + 100); // unknown id: nothing
    Run(0.6f);
    EXPECT_EQ(counter->Value(), 100);
    EXPECT_EQ(counter->PendingCount(), 2u);

    // Playing an id takes only its own entry from the waiting ones: 100 + 20 = 120, and the 5 goes
    // on waiting.
    counter->PlayTween(first);
    EXPECT_EQ(counter->PendingCount(), 1u);
    Run(0.6f);
    EXPECT_EQ(counter->Value(), 120);
    // The entry was used up by its play, so this acts like an unknown id; counted twice, the total
    // would end at 145 instead of 125.
    counter->PlayTween(first); // already played
    counter->PlayTween(second);
    Run(0.6f);
    EXPECT_EQ(counter->Value(), 125);
    EXPECT_EQ(counter->PendingCount(), 0u);
}

TEST_F(XNumberTextTweenTest, SettingTheValueStopsARunningCount) {
    counter->AddNumber(1000, 1000, XNumberTextTween::NO_TWEEN_ID);
    Run(0.1f);
    // A tween left running would overwrite the 7 on the next frame on its way to 1100.
    counter->SetValue(7);
    Run(0.6f);
    EXPECT_EQ(counter->Value(), 7);
    EXPECT_EQ(text->GetText(), "7");
    // The sum starts from the value just set, 7 + 3 = 10, which shows that the old target is
    // dropped too.
    counter->AddNumber(3, 3, XNumberTextTween::NO_TWEEN_ID);
    Run(0.6f);
    EXPECT_EQ(counter->Value(), 10);
}

} // namespace

TEST_F(XNumberTextTweenTest, CountsMoneyBeyondThirtyTwoBitsAndStopsAtTheLargestGold) {
    const int64_t max = std::numeric_limits<int64_t>::max();
    struct Case {
        int64_t start, add, end;
    };
    // The third case would overflow by 995 and must stop at the maximum; the fourth reaches the
    // maximum exactly, so nothing is cut off. All cases share one counter, and SetValue clears the
    // previous case's target.
    for (const Case& c : {Case{100, 15000000000, 15000000100}, Case{3000000000, 123456789012, 126456789012},
                          Case{max - 5, 1000, max}, Case{9000000000000000000, 223372036854775807, max}}) {
        counter->SetValue(c.start);
        EXPECT_EQ(text->GetText(), std::to_string(c.start));
        counter->AddNumber(c.add, c.add, XNumberTextTween::NO_TWEEN_ID);
        Run(0.2f);
        EXPECT_GE(counter->Value(), c.start) << "on the way, never outside the count";
        EXPECT_LE(counter->Value(), c.end);
        Run(0.5f);
        // The end must match to the last digit. A float holds only about seven digits, so a final
        // value taken from one would miss 15000000100.
        EXPECT_EQ(counter->Value(), c.end) << c.start << " + " << c.add;
        EXPECT_EQ(text->GetText(), std::to_string(c.end));
    }
}
