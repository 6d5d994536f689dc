// The main HUD as the game loads it (template from the asset table, real player record, taps
// injected at the buttons' screen positions): counters written from the record once and then only
// from the CB_ results, the school badge, the camera arrows, renovation, and the buttons of
// screens that are not built yet.
#include "game/ui/main/XGameUICtrl.h"

#include <gtest/gtest.h>

#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/utility/VLUtility.h"
#include "game/ui/UIScreenFixture.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/renovate/XRoomRenovateUICtrl.h"

namespace {

// Stands for a screen another part of the game registers: it records its shows.
class ProbeCtrl : public VLUIBaseCtrl {
public:
    explicit ProbeCtrl(const VLUIVo&) {}
    bool Show() override {
        ++shows;
        m_isShow = true;
        return true;
    }
    int shows = 0;
};

class XGameUICtrlTest : public UIScreenFixture {
protected:
    void SetUp() override {
        UIScreenFixture::SetUp();
        StartData();
        hud = Register<XGameUICtrl>(XUIDefine::GameUI);
    }
    XGameUI* Open() {
        Show(XUIDefine::GameUI);
        uitest::Frames(2);
        return hud->GetView();
    }
    XMainUD& Main() { return *XMainDataMgr::MainUD(); }

    XGameUICtrl* hud = nullptr;
};

TEST_F(XGameUICtrlTest, FillsFromTheRecordOnceThenOnlyFromTheResults) {
    Main().CalculateGold(1234567 - Main().Gold());
    Main().CalculatePrestige(860 - Main().Prestige());
    XGameUI* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(hud->IsShow());
    EXPECT_EQ(view->GetTransform()->GetParent(), m_Canvas->Root()->GetTransform());
    EXPECT_EQ(view->GoldText()->GetText(), VLUtility::MoneyToString(int64_t{1234567}));
    EXPECT_EQ(view->PrestigeText()->GetText(), VLUtility::MoneyToString(int64_t{860}));

    // The texts follow the announced totals, not the record: a total that disagrees with the
    // record stays on screen however many frames pass.
    XEventManager::SendEvent(XEvent::CB_Gold, VLArgs::Of(int64_t{5'000'000'000}));
    XEventManager::SendEvent(XEvent::CB_Prestige, VLArgs::Of(int64_t{42}));
    uitest::Frames(30);
    EXPECT_EQ(view->GoldText()->GetText(), VLUtility::MoneyToString(int64_t{5'000'000'000}));
    EXPECT_EQ(view->PrestigeText()->GetText(), "42");
    EXPECT_NE(view->GoldText()->GetText(), VLUtility::MoneyToString(Main().Gold()));

    // A real change through the data layer announces itself and reaches the counter.
    Main().CalculateGold(1000);
    EXPECT_EQ(view->GoldText()->GetText(), VLUtility::MoneyToString(int64_t{1235567}));
}

TEST_F(XGameUICtrlTest, SchoolBadgeFollowsTheLevelAndKeepsItsLastSpriteBeyondTheList) {
    Main().SetSchoolLevel(2);
    XGameUI* view = Open();
    const auto& levels = view->PrestigeLevels();
    ASSERT_EQ(levels.size(), 11u); // the cups Cup0..Cup10 of the shipped atlas
    EXPECT_EQ(view->Prestige()->ActiveSprite(), levels[2]);

    Main().SetSchoolLevel(3);
    XEventManager::SendEvent(XEvent::CB_SchoolLevel, VLArgs());
    EXPECT_EQ(view->Prestige()->ActiveSprite(), levels[3]);
    for (int beyond : {11, 12, 99, -1}) {
        Main().SetSchoolLevel(beyond);
        XEventManager::SendEvent(XEvent::CB_SchoolLevel, VLArgs());
        EXPECT_EQ(view->Prestige()->ActiveSprite(), levels[3]) << beyond;
    }
    Main().SetSchoolLevel(10);
    XEventManager::SendEvent(XEvent::CB_SchoolLevel, VLArgs());
    EXPECT_EQ(view->Prestige()->ActiveSprite(), levels[10]);
}

TEST_F(XGameUICtrlTest, TapsBetweenTheControlsReachTheRoom) {
    XGameUI* view = Open();
    auto hits = [](eng::Vec2 p) {
        eng::PointerEventData e;
        e.position = p;
        std::vector<eng::RaycastResult> results;
        eng::EventSystem::Get().RaycastAll(e, results);
        return results.size();
    };
    // The middle of the room and the gap between two dock buttons belong to the room.
    EXPECT_EQ(hits({320, 568}), 0u);
    EXPECT_EQ(hits({320, 700}), 0u);
    const eng::Vec2 a = eng::UITree::ScreenPoint(view->RecruitmentBtn()->GetGameObject());
    const eng::Vec2 b = eng::UITree::ScreenPoint(view->StoreBtn()->GetGameObject());
    EXPECT_EQ(hits({(a.x + b.x) / 2, a.y + 45}), 0u);
    // The controls themselves take their taps.
    EXPECT_GT(hits(a), 0u);
}

TEST_F(XGameUICtrlTest, KeepsTheMarginsInsideTheSafeArea) {
    // A notch of 60 px at the top and a home bar of 40 px at the bottom of a 640 x 1136 screen.
    eng::Screen::SetSafeArea({0, 40, 640, 1136 - 40 - 60});
    XGameUI* view = Open();
    auto rect = [view](const char* path) {
        return eng::UITree::Find(view->GetGameObject(), path)->GetComponent<eng::RectTransform>()->CanvasRect();
    };
    const eng::Rect gold = rect("Safe/GoldPill");
    EXPECT_FLOAT_EQ(gold.x, 24);
    EXPECT_FLOAT_EQ(gold.y + gold.height, 1136 - 60 - 32);
    EXPECT_FLOAT_EQ(rect("Safe/BottomBar").y, 40 + 32);
    const eng::Rect badge = rect("Safe/PrestigeBtn");
    EXPECT_FLOAT_EQ(badge.x + badge.width, 640 - 24);
    eng::Screen::ClearSafeArea();
}

TEST_F(XGameUICtrlTest, ArrowsPanBetweenTheTwoHalves) {
    XGameUI* view = Open();
    auto scenes = [this] {
        std::vector<int32_t> s;
        for (const VLArgs* a : Sent(XEvent::Room_ChangeScene)) s.push_back(a->GetInt(0));
        return s;
    };
    // Creation pans to half 0; only the way to the office shows.
    EXPECT_EQ(scenes(), std::vector<int32_t>{0});
    EXPECT_TRUE(view->NextSceneBtn()->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(view->PrevSceneBtn()->GetGameObject()->IsActiveSelf());

    Tap(view->NextSceneBtn());
    EXPECT_EQ(scenes(), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(hud->Scene(), 1);
    EXPECT_FALSE(view->NextSceneBtn()->GetGameObject()->IsActiveSelf());
    EXPECT_TRUE(view->PrevSceneBtn()->GetGameObject()->IsActiveSelf());
    // The hidden arrow takes no tap where it was.
    Tap(view->NextSceneBtn());
    EXPECT_EQ(scenes().size(), 2u);

    Tap(view->PrevSceneBtn());
    EXPECT_EQ(scenes(), (std::vector<int32_t>{0, 1, 0}));
    EXPECT_TRUE(view->NextSceneBtn()->GetGameObject()->IsActiveSelf());
    EXPECT_FALSE(view->PrevSceneBtn()->GetGameObject()->IsActiveSelf());
}

TEST_F(XGameUICtrlTest, RenovationHidesTheGroupUntilTheRoomLeavesIt) {
    Register<XRoomRenovateUICtrl>(XUIDefine::RoomRenovateUI);
    XGameUI* view = Open();
    ASSERT_FALSE(view->HideUIs().empty());
    Tap(view->RenovationBtn());
    EXPECT_EQ(Sent(XEvent::Room_EnterRenovate).size(), 1u);
    for (auto* go : view->HideUIs()) EXPECT_FALSE(go->IsActiveSelf()) << go->GetName();
    EXPECT_FALSE(eng::UITree::IsShown(view->RenovationBtn()->GetGameObject()));
    // The counters and the arrows stay: prices are paid from them and both halves are furnished.
    EXPECT_TRUE(eng::UITree::IsShown(view->GoldText()->GetGameObject()));
    EXPECT_TRUE(eng::UITree::IsShown(view->NextSceneBtn()->GetGameObject()));

    // The room shows the renovation screen; its back button ends renovation and the HUD follows.
    Show(XUIDefine::RoomRenovateUI);
    uitest::Frames(2);
    auto* renovate = VLUIMananger::SP()->GetUICtrl<XRoomRenovateUICtrl>(XUIDefine::RoomRenovateUI);
    ASSERT_NE(renovate->GetView(), nullptr);
    Tap(renovate->GetView()->BackBtn());
    EXPECT_EQ(Sent(XEvent::Room_ExiteRenovate).size(), 1u);
    for (auto* go : view->HideUIs()) EXPECT_TRUE(go->IsActiveSelf()) << go->GetName();
}

TEST_F(XGameUICtrlTest, ButtonsOpenTheirScreensOrSayComingSoon) {
    XGameUI* view = Open();
    EXPECT_FALSE(view->FeaturesPanel()->IsActiveSelf());
    struct Case {
        eng::Button* button;
        int32_t id;
    };
    const Case cases[] = {
        {view->PrestigeBtn(), XUIDefine::SchoolLevelPanel},
        {view->RewardBtn(), XUIDefine::RewardPanel},
        {view->RecruitmentBtn(), XUIDefine::RecruitmentPanel},
        {view->StoreBtn(), XUIDefine::TeachingPanel},
        {view->EducationBtn(), XUIDefine::EducationPanel},
        {view->ExpatriateBtn(), XUIDefine::WorkPanel},
        {view->IllustrationBtn(), XUIDefine::IllustrationPanel},
        {view->MaterialBtn(), XUIDefine::MaterialPanel},
        {view->SetupBtn(), XUIDefine::SetupPanel},
    };
    // The fold-out opens and closes with its button.
    Tap(view->FeaturesBtn());
    EXPECT_TRUE(view->FeaturesPanel()->IsActiveSelf());

    // None of these screens is registered here: each tap raises the toast and shows nothing.
    ClearLogs();
    for (const Case& c : cases) {
        ASSERT_EQ(VLUIMananger::SP()->GetUICtrl(c.id), nullptr) << c.id;
        Tap(c.button);
        auto alerts = Sent(XEvent::AlertPop);
        ASSERT_EQ(alerts.size(), 1u) << c.id;
        EXPECT_EQ(alerts[0]->GetString(0), "即将开放");
        EXPECT_TRUE(m_Shows.empty()) << c.id;
        ClearLogs();
    }

    // Registered, each button shows exactly its screen, with the id alone.
    std::vector<ProbeCtrl*> probes;
    for (const Case& c : cases) probes.push_back(Register<ProbeCtrl>(c.id));
    std::vector<std::shared_ptr<const VLArgs>> args;
    VLEventManager::SP()->AddEvent(VLUIEvent::UIShow,
                                   VLEventHandler::FromLambda([&](const std::string&, const VLArgs& a) {
                                       args.push_back(std::make_shared<VLArgs>(a));
                                   }),
                                   &args);
    for (size_t i = 0; i < std::size(cases); ++i) {
        Tap(cases[i].button);
        EXPECT_EQ(m_Shows, std::vector<int32_t>{cases[i].id});
        ASSERT_EQ(args.size(), 1u);
        EXPECT_EQ(args[0]->Size(), 1u);
        EXPECT_EQ(probes[i]->shows, 1);
        EXPECT_TRUE(Sent(XEvent::AlertPop).empty());
        ClearLogs();
        args.clear();
    }
    VLEventManager::SP()->RemoveAllEvent(&args);

    Tap(view->FeaturesBtn());
    EXPECT_FALSE(view->FeaturesPanel()->IsActiveSelf());
}

TEST_F(XGameUICtrlTest, AViewBuiltAgainStartsClosedAndHearsEachResultOnce) {
    XGameUI* view = Open();
    Tap(view->FeaturesBtn());
    ASSERT_TRUE(view->FeaturesPanel()->IsActiveSelf());
    // A scene change (or anything else) destroys the view; the controller loads a fresh one.
    eng::Destroy(view->GetGameObject());
    uitest::Frames(1);
    EXPECT_FALSE(hud->IsUILoaded());
    XEventManager::SendEvent(XEvent::CB_Gold, VLArgs::Of(int64_t{7})); // no view: nothing to write
    view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->FeaturesPanel()->IsActiveSelf());
    EXPECT_EQ(XEventManager::HandlerCount(XEvent::CB_Gold), 1u);
    XEventManager::SendEvent(XEvent::CB_Gold, VLArgs::Of(int64_t{99}));
    EXPECT_EQ(view->GoldText()->GetText(), "99");
}

} // namespace
