// The book research panel on the real player data and shipped tables, driven by injected taps:
// a running research shows its countdown and keeps its boxes shut; the same material fills both
// boxes only while its count allows; hiding gives the choice back; developing pays and starts the
// research; a gold speed-up that finishes shows the result button without the rising gold text;
// the result pop-up names a double material "(x2)".
#include "game/ui/bookrd/XBookRDPanelCtrl.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "framework/utility/VLUtility.h"
#include "game/config/XMaterialVo.h"
#include "game/config/XMaterialVoCfgMgr.h"
#include "game/config/XTeacherVo.h"
#include "game/config/XTeacherVoCfgMgr.h"
#include "game/ui/ProgressionFixture.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/teaching/XMarketPops.h"
#include "game/userdata/XBookRDType.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/rule/XCalculationFormula.h"
#include "game/userdata/rule/XDefine.h"
#include "game/userdata/rule/XMaterialMgr.h"
#include "game/userdata/rule/XTeacbookMergeMSG.h"

namespace {

constexpr int32_t DESK = 20101;
constexpr int32_t TEACHER = 20002;
constexpr int32_t FEATHER = 9001;

// Tests prepare the player data first, then open the panel for a desk and tap its boxes and list
// cells. Box 0 takes the teacher and boxes 1 and 2 the materials; tapping a box opens the matching
// list, so TapBox comes before TapMaterial or TapTeacher.
class XBookRDPanelCtrlTest : public ProgressionFixture {
protected:
    void SetUp() override {
        // The base SetUp loads the tables and starts the player data, which unlocking the teacher
        // needs. The unlocked teacher is what gives TapTeacher a cell to find.
        ProgressionFixture::SetUp();
        m_Ctrl = Register<XBookRDPanelCtrl>(XUIDefine::BookRDPanel);
        XMainDataMgr::SP()->UnLockTeacher(TEACHER);
    }
    // The desk travels as the second argument of the show event. The frames let the panel settle
    // before a test taps or reads it.
    void Open(int32_t desk = DESK) {
        VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIShow, VLArgs::Of(XUIDefine::BookRDPanel, desk));
        uitest::Frames(12);
    }
    void Close() {
        VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIHide, VLArgs::Of(XUIDefine::BookRDPanel));
        uitest::Frames(1);
    }
    XBookRDPanel* View() const { return m_Ctrl->GetView(); }
    void TapBox(int i) { Tap(View()->SelectBoxs()[static_cast<size_t>(i)]); }
    // Cells without a bound material are skipped. A missing cell is reported as a failure but does
    // not stop the test, so later checks still run.
    void TapMaterial(int32_t id) {
        for (XBookRDMaterialItem* cell : m_Ctrl->Materials().Cells())
            if (cell->Vo() && cell->Vo()->KeyID() == id) return Tap(cell->Button());
        ADD_FAILURE() << "no cell for material " << id;
    }
    void TapTeacher(int32_t id) {
        for (XBookRDTeacherItem* cell : m_Ctrl->Teachers().Cells())
            if (cell->Vo() && cell->Vo()->KeyID() == id) return Tap(cell->Button());
        ADD_FAILURE() << "no cell for teacher " << id;
    }
    // Reads the count the panel offers, which drops as soon as a box takes the material, while
    // XMaterialMgr holds what the player owns. The -1 keeps "not listed" apart from "none left".
    int32_t Available(int32_t id) {
        auto vo = m_Ctrl->Materials().Find(id);
        return vo ? vo->Num : -1;
    }
    // Writes a research straight into the player data, with no payment and no materials taken, and
    // dates its start back by the given seconds. With 1800 the panel shows 01:30:00, or 5400 s
    // left of 7200. Tests open the panel after this call.
    void Running(int64_t startedAgo) {
        auto rd = std::make_shared<XBookRDPo>();
        rd->SetRDItems({TEACHER, FEATHER, FEATHER});
        rd->SetRDTime(XUserDataHooks::Now() - startedAgo);
        rd->SetRDType(static_cast<int32_t>(XBookRDType::Dev));
        Main().AddBookRD(DESK, rd);
    }

    // Borrowed: Register hands the controller to the UI manager and returns the bare pointer.
    XBookRDPanelCtrl* m_Ctrl = nullptr;
};

TEST_F(XBookRDPanelCtrlTest, RunningResearchCountsDownAndKeepsItsBoxesShut) {
    Running(1800);
    Open();
    EXPECT_EQ(View()->RDTimeTxt()->GetText(), "01:30:00");
    EXPECT_TRUE(eng::UITree::IsShown(View()->RDTime()));
    EXPECT_FALSE(eng::UITree::IsShown(View()->DevelopBtn().Go()));
    EXPECT_TRUE(eng::UITree::IsShown(View()->GoldSpeedUpBtn().Go()));
    EXPECT_FALSE(eng::UITree::IsShown(View()->RDResultBtn().Go()));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(View()->SelectBoxs()[static_cast<size_t>(i)]->HasImg()) << i;
    TapBox(1);
    EXPECT_EQ(m_Ctrl->CurSelectBox(), nullptr);
    EXPECT_FALSE(View()->MaterialListRoot()->IsActiveSelf());
    // The countdown ticks every second while shown, and not while hidden.
    ++s_Now;
    // The game clock and the frame time are moved separately: the clock gives the new value, and a
    // frame longer than a second lets the countdown tick. While hidden, the same two steps must
    // leave the old text, not 01:29:58.
    Frame(1.1f);
    EXPECT_EQ(View()->RDTimeTxt()->GetText(), "01:29:59");
    Close();
    ++s_Now;
    Frame(1.1f);
    EXPECT_EQ(View()->RDTimeTxt()->GetText(), "01:29:59") << "ticked while hidden";
}

TEST_F(XBookRDPanelCtrlTest, SameMaterialTwiceOnlyWhileTheCountAllowsAndHidingGivesItBack) {
    XMaterialMgr::AddMaterial(FEATHER, 1);
    SetPrestige(100);
    SetGold(1000000);
    Open();
    EXPECT_EQ(View()->RDGoldTxt()->GetText(), XBookRDPanel::NO_COST);
    EXPECT_FALSE(View()->DevelopBtn().button->interactable);

    TapBox(1);
    ASSERT_TRUE(View()->MaterialListRoot()->IsActiveSelf());
    TapMaterial(FEATHER);
    // The count falls from 1 to 0 on choosing, before anything is paid.
    EXPECT_EQ(Available(FEATHER), 0);
    TapBox(2);
    TapMaterial(FEATHER); // none left to choose
    EXPECT_FALSE(View()->SelectBoxs()[2]->HasImg());
    EXPECT_EQ(Available(FEATHER), 0);
    Close();
    EXPECT_EQ(Available(FEATHER), 1);

    // With two, both boxes take it; then the teacher prices the research.
    XMaterialMgr::AddMaterial(FEATHER, 1);
    Open();
    TapBox(1);
    TapMaterial(FEATHER);
    TapBox(2);
    TapMaterial(FEATHER);
    EXPECT_EQ(Available(FEATHER), 0);
    EXPECT_TRUE(View()->SelectBoxs()[2]->HasImg());
    TapBox(0);
    ASSERT_TRUE(View()->TeacherListRoot()->IsActiveSelf());
    TapTeacher(TEACHER);
    const auto* cfg = XTeacherVoCfgMgr::SP()->GetConfig(TEACHER);
    // The 100 is the prestige set at the start of the test, so the two must be changed together.
    const int64_t cost = XCalculationFormula::TeacbookMergeGold(cfg->Level(), 100);
    EXPECT_EQ(View()->RDGoldTxt()->GetText(), VLUtility::MoneyToString(cost));
    EXPECT_TRUE(View()->DevelopBtn().button->interactable);
    EXPECT_TRUE(m_Ctrl->Teachers().Find(TEACHER)->IsSelected());

    Tap(View()->DevelopBtn().button);
    ASSERT_TRUE(Main().HasBookRD(DESK));
    EXPECT_EQ(Main().Gold(), 1000000 - cost);
    // Both feathers are really spent only now; until this tap the boxes had merely reserved them.
    EXPECT_EQ(XMaterialMgr::GetMaterialNum(FEATHER), 0);
    EXPECT_FALSE(m_Ctrl->Teachers().Find(TEACHER)->IsSelected());
    EXPECT_TRUE(eng::UITree::IsShown(View()->RDTime()));
    EXPECT_TRUE(m_Videos.empty());
}

TEST_F(XBookRDPanelCtrlTest, ShortGoldAsksForTheVideoAndAFailedOneLeavesTheQuestionOpen) {
    XMaterialMgr::AddMaterial(FEATHER, 2);
    SetPrestige(100);
    SetGold(0);
    Open();
    TapBox(1);
    TapMaterial(FEATHER);
    TapBox(2);
    TapMaterial(FEATHER);
    TapBox(0);
    TapTeacher(TEACHER);
    EXPECT_FALSE(m_Ctrl->IsSufficientGold());
    Tap(View()->DevelopBtn().button);
    XMarketRefreshPop* pop = View()->MarketRefreshPop();
    ASSERT_TRUE(pop->IsOpen());
    EXPECT_EQ(pop->Txt()->GetText(), XBookRDPanelCtrl::TEXT_VIDEO_GOLD);
    // The fixture answers the video at once, so the flag must be set before the tap that asks for
    // it.
    m_VideoWatched = false;
    Tap(pop->ConfirmBtn());
    EXPECT_EQ(m_Videos, std::vector<std::string>{XBookRDPanelCtrl::VIDEO_GOLD});
    EXPECT_TRUE(pop->IsOpen());
    EXPECT_FALSE(Main().HasBookRD(DESK));
    m_VideoWatched = true;
    Tap(pop->ConfirmBtn());
    EXPECT_FALSE(pop->IsOpen());
    // The research starts although the player has 0 gold: the watched video stands in for the
    // missing amount.
    EXPECT_TRUE(Main().HasBookRD(DESK));
}

TEST_F(XBookRDPanelCtrlTest, FinishingSpeedUpShowsTheResultAndTheResultNamesDoubles) {
    SetGold(1000);
    Running(XDefine::BookRDTime - 100); // one gold speed-up (300 s) finishes it
    Open();
    Tap(View()->GoldSpeedUpBtn().button);
    EXPECT_EQ(Main().Gold(), 1000 - XDefine::BookRDSpeedUpGold);
    EXPECT_TRUE(eng::UITree::IsShown(View()->RDResultBtn().Go()));
    EXPECT_FALSE(eng::UITree::IsShown(View()->GoldSpeedUpBtn().Go()));
    // Checked before the second speed-up below, which does create this text.
    EXPECT_EQ(eng::UITree::FindDeep(View()->GetGameObject(), "XBookRDGoldText"), nullptr);

    // A speed-up that does not finish rises "-50" from the button.
    Main().DelBookRD(DESK);
    Running(600);
    Close();
    Open();
    Tap(View()->GoldSpeedUpBtn().button);
    EXPECT_NE(eng::UITree::FindDeep(View()->GetGameObject(), "XBookRDGoldText"), nullptr);
    // 7200 - 600 - 300 leaves 6300 s, which is 01:45:00.
    EXPECT_EQ(View()->RDTimeTxt()->GetText(), VLUtility::TimeToString(XDefine::BookRDTime - 600 - 300, true));

    // The result message is built by hand, so the pop-up is tested with a known outcome: Num 2 of
    // the feather must add "(x2)" to its name.
    auto msg = std::make_shared<XTeacbookMergeMSG>();
    msg->Type = 1;
    msg->Num = 2;
    msg->OtherID = FEATHER;
    XEventManager::SendEvent(XEvent::CB_TeacbookMergeResult, VLArgs::Of(msg));
    ASSERT_TRUE(View()->TeacbookMergePop()->IsOpen());
    EXPECT_EQ(View()->TeacbookMergePop()->NameTxt()->GetText(),
              XMaterialVoCfgMgr::SP()->GetConfig(FEATHER)->Name() + "(x2)");
    // Once the result arrives the controller lets go of its research, and the develop button
    // returns for the next one.
    EXPECT_EQ(m_Ctrl->BookRDPo(), nullptr);
    EXPECT_TRUE(eng::UITree::IsShown(View()->DevelopBtn().Go()));
    Tap(View()->TeacbookMergePop()->CloseBtn());
    EXPECT_FALSE(View()->TeacbookMergePop()->IsOpen());
}

} // namespace
