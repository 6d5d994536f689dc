// The book beside a seated monster on a real classroom desk: taps make it run ten times faster
// until one second after the last of them.
#include "game/room/RoomFixture.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/room/furniture/XClassroomDesk.h"
#include "game/room/furniture/XRoomBookBehaviour.h"

namespace {

class XRoomBookBehaviourTest : public RoomFixture {};

TEST_F(XRoomBookBehaviourTest, ThreeTapsKeepTheBookFastUntilOneSecondAfterTheLast) {
    StartRoom();
    auto* desk = dynamic_cast<XClassroomDesk*>(XGameManager::SP()->GetFurniture(10101));
    ASSERT_NE(desk, nullptr);
    XRoomBookBehaviour* book = desk->RoomBookBehaviour();
    ASSERT_NE(book, nullptr);
    ASSERT_NE(book->Animator(), nullptr);
    // The book shows while a monster sits; here it is switched on directly.
    book->GetGameObject()->SetActive(true);
    Frames(2);
    EXPECT_FLOAT_EQ(book->Speed(), 1.0f);

    // Taps at 0, 0.3 and 0.6 s (18 frames apart).
    for (int tap = 0; tap < 3; ++tap) {
        desk->FastBook();
        EXPECT_FLOAT_EQ(book->Speed(), XRoomBookBehaviour::FAST_SPEED);
        if (tap < 2) Frames(18);
    }
    // The animation really runs faster: ten times the clip progress per frame.
    const float fast0 = book->Animator()->NormalizedTime();
    Frames(3);
    const float fastStep = book->Animator()->NormalizedTime() - fast0;
    Frames(51); // 0.9 s after the last tap
    EXPECT_FLOAT_EQ(book->Speed(), XRoomBookBehaviour::FAST_SPEED);
    Frames(9); // 1.05 s after the last tap
    EXPECT_FLOAT_EQ(book->Speed(), 1.0f);
    const float slow0 = book->Animator()->NormalizedTime();
    Frames(3);
    const float slowStep = book->Animator()->NormalizedTime() - slow0;
    EXPECT_NEAR(fastStep / slowStep, 10.0f, 0.5f);
    // And it stays slow: the timer paused itself.
    Frames(120);
    EXPECT_FLOAT_EQ(book->Speed(), 1.0f);
    // Hiding and showing again starts at normal speed.
    desk->FastBook();
    book->GetGameObject()->SetActive(false);
    book->GetGameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(book->Speed(), 1.0f);
}

} // namespace
