// Office desks in the real room: the research display's three looks and the finishing animation,
// and the teacher that sits at a desk, moves to an upgraded desk and leaves with its research.
#include "game/room/RoomFixture.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/room/furniture/XAnimatorEvent.h"
#include "game/room/furniture/XBookRDBehaviour.h"
#include "game/room/furniture/XOfficeDesk.h"
#include "game/room/furniture/XTeacher.h"
#include "game/userdata/XMainPo.h"
#include "game/userdata/XMainUD.h"

namespace {

class XOfficeDeskTest : public RoomFixture {
protected:
    XOfficeDesk* Desk(int type) { return dynamic_cast<XOfficeDesk*>(XGameManager::SP()->GetFurniture(type)); }
    static std::vector<bool> Shown(XBookRDBehaviour* d) {
        return {d->Idle()->IsActiveSelf(), d->Dev()->IsActiveSelf(), d->End()->IsActiveSelf()};
    }
};

TEST_F(XOfficeDeskTest, ARunningResearchFinishesWithItsAnimationThenShowsThePlainResult) {
    StartRoom();
    XOfficeDesk* desk = Desk(20101);
    ASSERT_NE(desk, nullptr);
    XBookRDBehaviour* display = desk->BookRDBehaviour();
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(Shown(display), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(display->GetGameObject()->GetLayer(), eng::Layers::NameToLayer("RenovateHide"));

    desk->BookRDState(XBookRDType::Dev);
    EXPECT_EQ(Shown(display), (std::vector<bool>{false, true, false}));
    Frames(30);
    EXPECT_TRUE(display->DevAnimator()->IsInState("Dev"));

    // The clock finishing the research: the finished look appears under the finishing animation.
    Send(XEvent::CB_BookRDComplete, VLArgs::Of(20101, XBookRDType::End));
    EXPECT_EQ(display->State(), XBookRDType::End);
    EXPECT_EQ(Shown(display), (std::vector<bool>{false, true, true}));
    EXPECT_TRUE(display->DevAnimator()->GetBool("DevComplete"));
    Frames(2);
    EXPECT_TRUE(display->DevAnimator()->IsInState("Complete"));
    Frames(40); // the 0.6 s finishing clip and its "complete" event
    EXPECT_EQ(Shown(display), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(display->State(), XBookRDType::End);

    // A finished research shown without a running one goes straight to the plain look, and a new
    // research starts its experiment from the top.
    desk->BookRDState(XBookRDType::None);
    EXPECT_EQ(Shown(display), (std::vector<bool>{true, false, false}));
    desk->BookRDState(XBookRDType::End);
    EXPECT_EQ(Shown(display), (std::vector<bool>{false, false, true}));
    desk->BookRDState(XBookRDType::Dev);
    EXPECT_FALSE(display->DevAnimator()->GetBool("DevComplete"));
    EXPECT_TRUE(display->DevAnimator()->IsInState("Dev"));
}

TEST_F(XOfficeDeskTest, TheRelayDropsItsListenersWithItsObject) {
    StartRoom();
    XBookRDBehaviour* display = Desk(20101)->BookRDBehaviour();
    auto* relay = display->Dev()->GetComponent<XAnimatorEvent>();
    ASSERT_NE(relay, nullptr);
    EXPECT_EQ(relay->ListenerCount(), 1u) << "the display listens once it has started";
    std::vector<std::string> heard;
    relay->AddListener([&](const std::string& n) { heard.push_back(n); });
    relay->SendEvent("other");
    EXPECT_EQ(heard, std::vector<std::string>{"other"});
    eng::Destroy(display->Dev());
    Frames(1);
    EXPECT_EQ(display->Dev(), nullptr);
}

TEST_F(XOfficeDeskTest, ATeacherSitsAtItsDeskFollowsTheUpgradeAndLeavesWithTheResearch) {
    StartRoom();
    XGameManager* gm = XGameManager::SP();
    // The research command has saved the research and answers with the teacher.
    auto rd = std::make_shared<XBookRDPo>();
    rd->SetRDItems({20001, 9003, 9007});
    rd->SetRDType(static_cast<int32_t>(XBookRDType::Dev));
    XMainDataMgr::MainUD()->AddBookRD(20101, rd);
    Send(XEvent::CB_TeacherSitDesk, VLArgs::Of(20001, 20101, XBookRDType::Dev));
    XTeacher* teacher = gm->GetTeacher(20101);
    ASSERT_NE(teacher, nullptr);
    ASSERT_NE(teacher->GameObject(), nullptr);
    XOfficeDesk* desk = Desk(20101);
    EXPECT_EQ(desk->Teacher(), teacher);
    EXPECT_EQ(teacher->Position(), (desk->Position() + eng::Vec3{0, XOfficeDesk::SEAT_OFFSET_Y, 0}));
    EXPECT_EQ(desk->BookRDBehaviour()->State(), XBookRDType::Dev);
    EXPECT_THROW(gm->AddTeacher(20101, gm->GetTeacherShared(20101)), std::logic_error);

    // An upgraded desk takes over the teacher and the research state; the figure stays.
    XMainDataMgr::MainUD()->AddFurniture(20101001);
    Send(XEvent::UD_FurnitureChange, VLArgs::Of(20101001));
    XOfficeDesk* upgraded = Desk(20101);
    ASSERT_NE(upgraded, desk);
    EXPECT_EQ(upgraded->Vo()->ID(), 20101001);
    EXPECT_EQ(upgraded->Teacher(), teacher);
    EXPECT_EQ(upgraded->BookRDBehaviour()->State(), XBookRDType::Dev);
    Frames(1);
    EXPECT_NE(teacher->GameObject(), nullptr);

    // Taking the result ends the research: the teacher goes.
    Send(XEvent::CB_BookRDComplete, VLArgs::Of(20101, XBookRDType::None));
    EXPECT_EQ(gm->GetTeacher(20101), nullptr);
    EXPECT_EQ(upgraded->Teacher(), nullptr);
    EXPECT_EQ(upgraded->BookRDBehaviour()->State(), XBookRDType::None);
    Frames(1);
    EXPECT_EQ(gm->TeacherCount(), 0u);
}

} // namespace
