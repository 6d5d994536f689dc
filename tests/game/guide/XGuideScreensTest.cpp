// The two guide screens and the steps that wait on screens, driven by injected taps: the dialog
// types at its speed, ignores taps while typing and advances (by itself for auto rows); the mask
// takes the tap on its highlight, lets it through to the element below, or takes it anywhere, and
// places its tip beside the highlight; the highlight steps wait for their screen under a ban and
// lift every ban they hold when destroyed.
#include "game/guide/GuideFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/guide/XGuideImage.h"
#include "game/guide/XGuideMaskPaneVo.h"
#include "game/guide/XGuideMaskPanel.h"
#include "game/guide/XGuideMaskPanelCtrl.h"
#include "game/guide/XGuidePanel.h"
#include "game/guide/XGuidePanelCtrl.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/recruitment/XRecruitmentPanel.h"
#include "game/ui/recruitment/XRecruitmentPanelCtrl.h"

namespace {

// Twenty characters.
const char* const TWENTY = "一二三四五六七八九十一二三四五六七八九十";

class XGuideScreensTest : public GuideFixture {
protected:
    XGuidePanelCtrl* Dialog() const { return VLUIMananger::SP()->GetUICtrl<XGuidePanelCtrl>(XUIDefine::GuidePanel); }
    XGuideMaskPanelCtrl* Mask() const {
        return VLUIMananger::SP()->GetUICtrl<XGuideMaskPanelCtrl>(XUIDefine::GuideMaskPanel);
    }
    XRecruitmentPanel* OpenRecruitment() {
        Register<XRecruitmentPanelCtrl>(XUIDefine::RecruitmentPanel);
        Show(XUIDefine::RecruitmentPanel);
        Frames(12); // past its opening pop
        return VLUIMananger::SP()->GetUICtrl<XRecruitmentPanelCtrl>(XUIDefine::RecruitmentPanel)->GetView();
    }
    void ShowMask(std::shared_ptr<XGuideMaskPaneVo> req) {
        XGuideStepKit::ShowMask(std::move(req));
        Frames(2); // the tip is placed a frame after the text
    }
    static void TapScreen(eng::Vec2 at) {
        eng::InputSimulator::Tap(at);
        while (!eng::InputSimulator::Idle()) Frames(1);
        Frames(1);
    }
};

TEST_F(XGuideScreensTest, TheDialogTypesAtItsSpeedIgnoresTapsWhileTypingAndAnAutoRowGoesOnByItself) {
    Table(Row(1, 1, 2, "XDialogOpen", "GameStart", false, 0, 0, 0, TWENTY) + "," +
          Row(1, 2, 3, "XDialogTxt", "", false, 0, 0, 0, "自动", true) + "," + Row(1, 3, 0, "TStep"));
    XGuideManager::SP()->Start();
    RoomStart();
    Frames(1);
    XGuidePanel* view = Dialog()->GetView();
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->Speed(), 0.1f);
    // 20 characters at 0.1 s each: two seconds. Tapped at 1.5 s, nothing happens.
    RunUntil([] { return false; }, 1.5f);
    EXPECT_TRUE(Dialog()->IsTyping());
    EXPECT_FALSE(view->Arrow()->IsActiveInHierarchy());
    EXPECT_LT(view->ContentTxt()->GetText().size(), std::string(TWENTY).size());
    TapAt(view->Background());
    Frames(2);
    EXPECT_EQ(CurRow(1), 1) << "a tap while typing does nothing";
    RunUntil([] { return false; }, 0.6f);
    EXPECT_EQ(view->ContentTxt()->GetText(), TWENTY);
    EXPECT_TRUE(view->Arrow()->IsActiveInHierarchy());
    EXPECT_EQ(CurRow(1), 1) << "a row that is not auto waits for the tap";
    TapAt(view->Background());
    Frames(2);
    EXPECT_EQ(CurRow(1), 2);
    EXPECT_EQ(view->ContentTxt()->GetText(), "") << "the next row types from empty";
    // Two characters, then the auto row advances at once.
    RunUntil([] { return CurRow(1) == 3; }, 0.5f);
    EXPECT_EQ(CurRow(1), 3);
    EXPECT_TRUE(view->GetGameObject()->IsActiveInHierarchy()) << "XDialogTxt leaves the dialog open";
}

TEST_F(XGuideScreensTest, TheHighlightTakesTheTapRunsItsActionAndClosesUnlessTheRequestKeepsIt) {
    XRecruitmentPanel* panel = OpenRecruitment();
    int actions = 0;
    auto req = XGuideStepKit::ElementRequest(panel->SingleBtn()->GetGameObject(), "点这里");
    req->Func = [&actions] { ++actions; };
    req->IsClose = false;
    ShowMask(req);
    XGuideMaskPanel* mask = Mask()->GetView();
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->GetGameObject()->IsActiveInHierarchy());
    const eng::Vec2 at = eng::UITree::ScreenPoint(panel->SingleBtn()->GetGameObject());
    TapScreen(at);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(Sent(XEvent::UD_TeacherLottery).empty()) << "the button under the highlight got nothing";
    EXPECT_TRUE(Mask()->IsShow()) << "IsClose false keeps the mask";
    // A tap on the shaded rest of the screen does nothing at all.
    TapScreen({20, 20});
    EXPECT_EQ(actions, 1);
    req->IsClose = true;
    TapScreen(at);
    EXPECT_EQ(actions, 2);
    EXPECT_FALSE(Mask()->IsShow());
}

TEST_F(XGuideScreensTest, ALetThroughHighlightPressesTheRealElementAndRunsNoAction) {
    XRecruitmentPanel* panel = OpenRecruitment();
    SetCertificates(1);
    Frames(2);
    int actions = 0;
    auto req = XGuideStepKit::ElementRequest(panel->SingleBtn()->GetGameObject(), "放进去");
    req->Func = [&actions] { ++actions; };
    req->IsRaycast = false;
    ShowMask(req);
    XGuideMaskPanel* mask = Mask()->GetView();
    ASSERT_TRUE(mask->GuideImage()->Zone().has_value());
    TapScreen(eng::UITree::ScreenPoint(panel->SingleBtn()->GetGameObject()));
    EXPECT_EQ(actions, 0);
    EXPECT_EQ(Sent(XEvent::UD_TeacherLottery).size(), 1u) << "the tap reached the button under the hole";
    // Outside the hole the shade still takes every tap.
    TapScreen(eng::UITree::ScreenPoint(panel->FiveBtn()->GetGameObject()));
    EXPECT_EQ(Sent(XEvent::UD_TeacherLottery).size(), 1u);
}

TEST_F(XGuideScreensTest, WithFullTouchATapAnywhereCountsAsATapOnTheHighlight) {
    XRecruitmentPanel* panel = OpenRecruitment();
    int actions = 0;
    auto req = XGuideStepKit::ElementRequest(panel->SingleBtn()->GetGameObject(), "点任意处");
    req->Func = [&actions] { ++actions; };
    req->IsFullTouch = true;
    ShowMask(req);
    EXPECT_TRUE(Mask()->GetView()->Touch()->IsActiveInHierarchy());
    TapScreen({30, 1100});
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(Mask()->IsShow());
    // The next request without full touch turns the area off again.
    ShowMask(XGuideStepKit::ElementRequest(panel->SingleBtn()->GetGameObject(), ""));
    EXPECT_FALSE(Mask()->GetView()->Touch()->IsActiveInHierarchy());
}

TEST_F(XGuideScreensTest, TheTipGoesBelowAHighlightInTheUpperHalfAndStaysInsideTheScreenNeverOverIt) {
    ShowMask(std::make_shared<XGuideMaskPaneVo>());
    XGuideMaskPanel* mask = Mask()->GetView();
    ASSERT_NE(mask, nullptr);
    struct Case {
        eng::Rect highlight; // canvas units, origin bottom left
        bool below;
    };
    for (const Case& c :
         {Case{{540, 1040, 90, 80}, true}, Case{{10, 40, 120, 100}, false}, Case{{260, 700, 120, 120}, true}}) {
        mask->UpdateHighlightCanvas(c.highlight);
        mask->UpdateContentTxt("提示文字在这里");
        Frames(2);
        const eng::Rect tip = mask->TipBox()->GetComponent<eng::RectTransform>()->CanvasRect();
        const eng::Rect& h = c.highlight;
        EXPECT_TRUE(mask->TipBox()->IsActiveInHierarchy());
        if (c.below) {
            EXPECT_NEAR(tip.y + tip.height, h.y - XGuideMaskPanel::TIP_GAP, 0.5f);
        } else {
            EXPECT_NEAR(tip.y, h.y + h.height + XGuideMaskPanel::TIP_GAP, 0.5f);
        }
        EXPECT_GE(tip.x, -0.5f);
        EXPECT_LE(tip.x + tip.width, 640.5f) << "kept inside the screen";
        const bool overlaps =
            tip.x < h.x + h.width && h.x < tip.x + tip.width && tip.y < h.y + h.height && h.y < tip.y + tip.height;
        EXPECT_FALSE(overlaps);
    }
    // The top-right case: right-aligned to the screen's edge.
    mask->UpdateHighlightCanvas({540, 1040, 90, 80});
    mask->PlaceTipBox();
    const eng::Rect tip = mask->TipBox()->GetComponent<eng::RectTransform>()->CanvasRect();
    EXPECT_NEAR(tip.x + tip.width, 640.0f, 0.5f);
}

TEST_F(XGuideScreensTest, AHighlightStepWaitsUnderABanForItsScreenThenHighlightsAndLiftsTheBan) {
    Register<XRecruitmentPanelCtrl>(XUIDefine::RecruitmentPanel);
    Table(Row(1, 1, 2, "XGuideMask", "GameStart", false, 0, XUIDefine::RecruitmentPanel,
              XRecruitmentPanel::GUIDE_SINGLE, "点这里") +
          "," + Row(1, 2, 0, "TStep"));
    XGuideManager::SP()->Start();
    RoomStart();
    Frames(5);
    EXPECT_TRUE(Banned()) << "the screen is not shown yet";
    EXPECT_FALSE(Mask()->IsShow());
    Show(XUIDefine::RecruitmentPanel);
    Frames(2);
    EXPECT_FALSE(Banned());
    ASSERT_TRUE(Mask()->IsShow());
    ASSERT_NE(Mask()->Request(), nullptr);
    EXPECT_EQ(Mask()->Request()->Txt, "点这里");
    // The tap presses the element itself (its button's click), then the group goes on.
    SetCertificates(1);
    Frames(1);
    TapAt(Mask()->GetView()->MaskImage());
    Frames(2);
    EXPECT_EQ(Sent(XEvent::UD_TeacherLottery).size(), 1u);
    EXPECT_EQ(CurRow(1), 2);
    EXPECT_FALSE(Mask()->IsShow());
}

TEST_F(XGuideScreensTest, StepsThatBanInputLiftTheBanWhenTheyAreDestroyed) {
    Table(Row(1, 1, 0, "XRoomChange", "GameStart") + "," +
          Row(2, 1, 0, "XCardStepB", "GameStart", false, 0, XUIDefine::RecruitmentDrawCard));
    XGuideManager::SP()->Start();
    RoomStart();
    Frames(1);
    EXPECT_TRUE(Banned());
    EXPECT_EQ(XGuideStepKit::BanCount(), 2);
    // The camera arrives: the room-change step ends and gives its ban back; the other still holds.
    XEventManager::SendEvent(XEvent::Room_ChangeSceneEnd, VLArgs());
    Frames(2);
    EXPECT_EQ(Item(1), nullptr);
    EXPECT_TRUE(Banned());
    // The game ends mid-step: destroying the tutorial lifts the last ban.
    XGuideManager::SP()->RemoveGuideItem(Item(2));
    EXPECT_FALSE(Banned());
    EXPECT_EQ(XGuideStepKit::BanCount(), 0);
}

} // namespace
