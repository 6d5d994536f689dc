// The speed-hack stand-in: a frame clock that runs clearly ahead of the monotonic clock for a
// sustained spell is logged once; jitter, a single fast window and simulated (fixed-step) runs
// are not.
#include "game/room/XSpeedHackDetector.h"

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "game/room/XGameManager.h"
#include "support/EngineState.h"

namespace {

class XSpeedHackDetectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        m_Log = eng::Log::AddListener([this](eng::Log::Level l, const std::string& t) {
            if (l == eng::Log::Level::Warn && t.find("speed hack") != std::string::npos) ++m_Warned;
        });
    }
    void TearDown() override {
        eng::Log::RemoveListener(m_Log);
        ResetEngineState();
    }
    // Runs the two clocks for seconds of monotonic time, the frame clock at rate times its speed.
    void Run(XSpeedHackDetector& d, double seconds, double rate) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            m_Mono += 1.0 / 60.0;
            m_Frame += rate / 60.0;
            d.Sample(m_Frame, m_Mono);
        }
    }
    double m_Mono = 100.0, m_Frame = 0.0;
    int m_Warned = 0;
    int m_Log = 0;
};

TEST_F(XSpeedHackDetectorTest, SustainedFastClockIsWarnedOncePerSpell) {
    XSpeedHackDetector d;
    Run(d, 60, 1.0);
    Run(d, 30, 1.1);  // jitter within the tolerance
    Run(d, 5.5, 3.0); // one fast window, then normal again
    Run(d, 20, 1.0);
    EXPECT_EQ(m_Warned, 0);

    Run(d, 16, 2.0);
    EXPECT_EQ(m_Warned, 1);
    EXPECT_NEAR(d.LastRatio(), 2.0, 0.05);
    Run(d, 60, 2.0);
    EXPECT_EQ(m_Warned, 1) << "told once while it stays fast";
    Run(d, 10, 1.0);
    Run(d, 16, 4.0);
    EXPECT_EQ(m_Warned, 2) << "a new spell after a normal one is told again";
    EXPECT_EQ(d.Warnings(), 2);
}

TEST_F(XSpeedHackDetectorTest, TheRoomStartsItExceptInFixedStepRuns) {
    XGameManager::SP()->Init();
    EXPECT_TRUE(XGameManager::SP()->SpeedHackDetector().Running());
    ResetEngineState();
    eng::Application::Options o;
    o.fixedDt = 0.033f;
    eng::Application::Get().Configure(o);
    XGameManager::SP()->Init();
    EXPECT_FALSE(XGameManager::SP()->SpeedHackDetector().Running()) << "a simulated clock runs fast on purpose";
}

} // namespace
