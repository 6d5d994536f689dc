/*
 * Sends simulated taps at a coin that has a circle collider and a touch handle, and counts how
 * often the handle's callback fires. The fixture sets up what a tap needs to reach it: an input
 * module and a tagged orthographic camera with a 2D raycaster. Each tap is flushed before the
 * count is read.
 */
#include <gtest/gtest.h>

#include "engine/input/Collider2D.h"
#include "framework/input/VL2DRaycaster.h"
#include "framework/input/VLInputModule.h"
#include "game/room/XObjectTouchHandle.h"
#include "support/UITestScene.h"

using namespace eng;

namespace {

class XObjectTouchHandleTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::StartHeadless();
        GameObject::Create("VLDirectorGo")->AddComponent<VLInputModule>();
        auto* camGo = GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        camGo->AddComponent<Camera>()->SetOrthographicSize(5.68f);
        camGo->AddComponent<VL2DRaycaster>()->SetMaxRayIntersections(32);
        uitest::Frames(1);
    }
    void TearDown() override { uitest::ResetWorld(); }
};

TEST_F(XObjectTouchHandleTest, ClicksOnlyWhileValidAndWithACallback) {
    auto* coin = GameObject::Create("Coin");
    coin->GetTransform()->SetPosition({1, 1, 0});
    coin->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
    auto* handle = coin->AddComponent<XObjectTouchHandle>();
    int taps = 0;
    handle->ClickEvent = [&] { ++taps; };
    // Half the screen height spans 5.68 units, so at 100 pixels a unit the centre is (320, 568).
    // Adding 100 both ways lands on (1, 1), the middle of the coin.
    const Vec2 at{420, 668}; // one unit right and up from the screen centre
    InputSimulator::Tap(at);
    uitest::Flush();
    EXPECT_EQ(taps, 0) << "a handle is untouchable until set";
    handle->SetRaycastTarget(true);
    InputSimulator::Tap(at);
    uitest::Flush();
    EXPECT_EQ(taps, 1);
    handle->ClickEvent = nullptr; // a valid handle without a callback does nothing
    InputSimulator::Tap(at);
    uitest::Flush();
    EXPECT_EQ(taps, 1);
}

} // namespace
