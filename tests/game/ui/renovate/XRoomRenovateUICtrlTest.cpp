// The renovation screen as the room shows it: its texts, taps passing through to the furniture,
// and the back button (pressed by an injected tap) asking the room to leave renovation with
// true, once per press.
#include "game/ui/renovate/XRoomRenovateUICtrl.h"

#include <gtest/gtest.h>

#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "game/ui/UIScreenFixture.h"
#include "game/ui/XUIDefine.h"

namespace {

class XRoomRenovateUICtrlTest : public UIScreenFixture {};

TEST_F(XRoomRenovateUICtrlTest, BackButtonAsksTheRoomToLeaveRenovation) {
    auto* ctrl = Register<XRoomRenovateUICtrl>(XUIDefine::RoomRenovateUI);
    Show(XUIDefine::RoomRenovateUI);
    uitest::Frames(2);
    XRoomRenovateUI* view = ctrl->GetView();
    ASSERT_NE(view, nullptr);
    auto texts = eng::UITree::Texts(view->GetGameObject());
    for (const char* t : {XRoomRenovateUI::TITLE, XRoomRenovateUI::HINT, XRoomRenovateUI::BACK})
        EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;

    // Furniture is tapped through the screen: nothing but its controls takes pointers.
    eng::PointerEventData e;
    e.position = {320, 568};
    std::vector<eng::RaycastResult> hits;
    eng::EventSystem::Get().RaycastAll(e, hits);
    EXPECT_TRUE(hits.empty());

    Tap(view->BackBtn());
    auto exits = Sent(XEvent::Room_ExiteRenovate);
    ASSERT_EQ(exits.size(), 1u);
    ASSERT_EQ(exits[0]->Size(), 1u);
    EXPECT_TRUE(exits[0]->GetBool(0));

    // Hidden and shown again by the next renovation, the button still sends once per press.
    VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIHide, VLArgs::Of(XUIDefine::RoomRenovateUI));
    Show(XUIDefine::RoomRenovateUI);
    uitest::Frames(2);
    Tap(view->BackBtn());
    EXPECT_EQ(Sent(XEvent::Room_ExiteRenovate).size(), 2u);
}

} // namespace
