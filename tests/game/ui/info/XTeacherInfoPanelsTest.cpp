// The teacher and textbook info panels on the shipped tables and the real rules: what a teacher
// not owned, one at its top star and one short of fragments show; the reward and upgrade buttons
// following gold, prestige and fragments (one check per frame however many changes), the
// commands they send and the panels' answers; the textbook's formula, last version and upgrade.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utility/VLUtility.h"
#include "game/config/XTeacbookVoCfgMgr.h"
#include "game/config/XTeacherVoCfgMgr.h"
#include "game/config/XTokenVoCfgMgr.h"
#include "game/ui/TeacherScreensFixture.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/info/XTeacbookInfoPanelCtrl.h"
#include "game/ui/info/XTeacherInfoPanelCtrl.h"
#include "game/ui/info/XTeahcerInfoPanelVo.h"
#include "game/userdata/cmd/XTokenUnLockCMD.h"
#include "game/userdata/rule/XTeacbookMgr.h"

namespace {

constexpr int32_t SSR = 20014; // five stars; the fifth needs 10 fragments
constexpr int32_t ANY_TEACHER_BOOK = 8002;

class XTeacherInfoPanelsTest : public TeacherScreensFixture {
protected:
    void SetUp() override {
        TeacherScreensFixture::SetUp();
        teacher = Register<XTeacherInfoPanelCtrl>(XUIDefine::TeacherInfoPanel);
        book = Register<XTeacbookInfoPanelCtrl>(XUIDefine::TeacbookInfoPanel);
    }
    XTeacherInfoPanel* OpenTeacher(int32_t id, bool own) {
        auto vo = XTeahcerInfoPanelVo::Create(id);
        EXPECT_NE(vo, nullptr);
        vo->Own = own;
        VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIShow, VLArgs::Of(XUIDefine::TeacherInfoPanel, vo));
        Frames(2);
        return teacher->GetView();
    }
    static void Own(int32_t id, int32_t stars, int32_t fragments) {
        if (!Main().HasTeacher(id)) XMainDataMgr::SP()->UnLockTeacher(id);
        for (int i = 0; i < stars; ++i) Main().UpgradeTeacher(id);
        Main().CalculateTeacherFragment(id, fragments);
    }
    static void SetGold(int64_t g) { Main().CalculateGold(g - Main().Gold()); }
    static void SetPrestige(int64_t p) { Main().CalculatePrestige(p - Main().Prestige()); }
    static bool Active(const eng::GameObject* go) { return go->IsActiveInHierarchy(); }

    XTeacherInfoPanelCtrl* teacher = nullptr;
    XTeacbookInfoPanelCtrl* book = nullptr;
};

TEST_F(XTeacherInfoPanelsTest, TeacherNotOwnedShowsOnlyASilhouetteAndQuestionMarks) {
    XTeacherInfoPanel* v = OpenTeacher(SSR, false);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Img()->color, eng::Color::Black());
    EXPECT_NE(v->Img()->ActiveSprite(), nullptr);
    EXPECT_EQ(v->NameTxt()->GetText(), "????");
    EXPECT_EQ(v->DescriptionTxt()->GetText(), "????");
    EXPECT_EQ(v->TalentTxt()->GetText(), "?????");
    EXPECT_FALSE(Active(v->LevelBox()));
    EXPECT_FALSE(Active(v->BottomLayout()));
    EXPECT_FALSE(Active(v->BtnBox()));

    // The same panel shown again for an owned teacher brings everything back.
    Own(SSR, 0, 0);
    v = OpenTeacher(SSR, true);
    const XTeacherVo* vo = XTeacherVoCfgMgr::SP()->GetConfig(SSR);
    EXPECT_EQ(v->Img()->color, eng::Color::White());
    EXPECT_EQ(v->NameTxt()->GetText(), vo->Name());
    EXPECT_EQ(v->QualityTxt()->GetText(), "SSR");
    EXPECT_EQ(v->TalentTxt()->GetText(), "无");
    EXPECT_TRUE(Active(v->LevelBox()));
    EXPECT_TRUE(Active(v->BtnBox()));
}

TEST_F(XTeacherInfoPanelsTest, TeacherAtTheTopStarShowsFullStarsAndNoCostOrButtons) {
    const auto& upgrades = XTeacherVoCfgMgr::SP()->GetConfig(SSR)->Upgrade();
    const int32_t total = static_cast<int32_t>(upgrades.size());
    Own(SSR, total, 3);
    XTeacherInfoPanel* v = OpenTeacher(SSR, true);
    for (int32_t i = 0; i < XTeacherInfoPanel::MAX_STARS; ++i) {
        eng::Image* star = v->Stars()[static_cast<size_t>(i)];
        EXPECT_EQ(star->color.a, i < total ? 1.0f : 0.0f) << i;
        EXPECT_TRUE(i >= total || !star->grayscale) << "star " << i << " should be filled";
    }
    EXPECT_FALSE(Active(v->BottomLayout()));
    EXPECT_FALSE(Active(v->BtnBox()));
}

TEST_F(XTeacherInfoPanelsTest, UpgradeFollowsFragmentsGoldAndPrestigeAndAnswersTheCommand) {
    // Four stars reached; the fifth costs 10 fragments, its gold and its prestige requirement.
    Own(SSR, 4, 5);
    const XTeacherUpgradeVo& next = XTeacherVoCfgMgr::SP()->GetConfig(SSR)->Upgrade()[4];
    ASSERT_EQ(next.FragmentNum(), 10);
    SetGold(next.Gold());
    SetPrestige(next.Prestige());
    XTeacherInfoPanel* v = OpenTeacher(SSR, true);
    EXPECT_EQ(v->FragmentTxt()->GetText(), "5/10");
    EXPECT_EQ(v->GoldTxt()->GetText(), VLUtility::MoneyToString(next.Gold()));
    EXPECT_EQ(v->PrestigeTxt()->GetText(), VLUtility::MoneyToString(next.Prestige()));
    EXPECT_FALSE(v->UpgradeBtn()->interactable);
    for (int32_t i = 0; i < XTeacherInfoPanel::MAX_STARS; ++i)
        EXPECT_EQ(v->Stars()[static_cast<size_t>(i)]->grayscale, i >= 4) << i;
    TapAt(v->UpgradeBtn());
    EXPECT_TRUE(Sent(XEvent::UD_TeacherUpgrade).empty());

    // Enough fragments, but prestige one short: still refused, also after the deferred check.
    Main().CalculateTeacherFragment(SSR, 5);
    SetPrestige(next.Prestige() - 1);
    Frames(2);
    EXPECT_FALSE(v->UpgradeBtn()->interactable);
    // The fragment count on screen is what the panel read at show time (the rules only announce
    // upgrades); the button check reads the record.
    SetPrestige(next.Prestige());
    Frames(2);
    EXPECT_TRUE(v->UpgradeBtn()->interactable);

    TapAt(v->UpgradeBtn());
    auto sent = Sent(XEvent::UD_TeacherUpgrade);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->GetInt(0), SSR);
    EXPECT_EQ(Main().GetTeacherPo(SSR)->StarLevel(), 5);
    EXPECT_EQ(Main().Gold(), 0);
    // The answer re-reads the record: top star reached, costs and buttons go.
    EXPECT_FALSE(v->Stars()[4]->grayscale);
    EXPECT_FALSE(Active(v->BtnBox()));
    EXPECT_FALSE(Active(v->BottomLayout()));
}

TEST_F(XTeacherInfoPanelsTest, RewardNeedsTheBonusAndAWonTokenJoinsTheTeachersTokens) {
    Own(SSR, 0, 0);
    const XTeacherVo* vo = XTeacherVoCfgMgr::SP()->GetConfig(SSR);
    SetGold(vo->Bonus() - 1);
    XTeacherInfoPanel* v = OpenTeacher(SSR, true);
    EXPECT_FALSE(v->RewardBtn()->interactable);
    SetGold(vo->Bonus());
    Frames(2);
    ASSERT_TRUE(v->RewardBtn()->interactable);
    TapAt(v->RewardBtn());
    auto sent = Sent(XEvent::UD_TeacherReward);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->GetInt(0), SSR);
    EXPECT_EQ(Main().Gold(), 0);
    Frames(2);
    EXPECT_FALSE(v->RewardBtn()->interactable);

    // A won token is added to the panel's set; "no token" (-1) adds nothing.
    XEventManager::SendEvent(XEvent::CB_TeacherReward, VLArgs::Of(-1));
    EXPECT_EQ(teacher->GetView()->Vo()->tokens.count(-1), 0u);
    const int32_t token = vo->Token().at(0);
    XEventManager::SendEvent(XEvent::CB_TeacherReward, VLArgs::Of(token));
    EXPECT_EQ(teacher->GetView()->Vo()->tokens.count(token), 1u);
    EXPECT_EQ(v->TokenImgs()[0]->color, eng::Color::White());
}

TEST_F(XTeacherInfoPanelsTest, RewardStaysOffOnceEveryTokenOfTheTeacherIsWon) {
    // The rules take the bonus even when no token is left to win; the panel does not offer that.
    Own(SSR, 0, 0);
    const XTeacherVo* vo = XTeacherVoCfgMgr::SP()->GetConfig(SSR);
    for (int32_t id : vo->Token()) XTokenUnLockCMD::Execute(XTokenVoCfgMgr::SP()->GetConfig(id));
    SetGold(vo->Bonus() * 10);
    XTeacherInfoPanel* v = OpenTeacher(SSR, true);
    EXPECT_FALSE(v->RewardBtn()->interactable);
    TapAt(v->RewardBtn());
    EXPECT_TRUE(Sent(XEvent::UD_TeacherReward).empty());
    EXPECT_EQ(Main().Gold(), vo->Bonus() * 10);
}

TEST_F(XTeacherInfoPanelsTest, TenMoneyChangesInOneFrameCauseOneButtonCheck) {
    Own(SSR, 0, 0);
    XTeacherInfoPanel* v = OpenTeacher(SSR, true);
    ASSERT_NE(v, nullptr);
    const int before = teacher->ButtonChecks();
    for (int i = 0; i < 10; ++i) Main().CalculateGold(i % 2 ? 1 : 100);
    Main().CalculatePrestige(5);
    EXPECT_EQ(teacher->ButtonChecks(), before); // deferred to the scheduler pass
    Frames(1);
    EXPECT_EQ(teacher->ButtonChecks(), before + 1);
    Frames(3);
    EXPECT_EQ(teacher->ButtonChecks(), before + 1);

    // Hidden, the panel no longer listens.
    VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIHide, VLArgs::Of(XUIDefine::TeacherInfoPanel));
    Main().CalculateGold(1);
    Frames(2);
    EXPECT_EQ(teacher->ButtonChecks(), before + 1);
}

TEST_F(XTeacherInfoPanelsTest, TextbookFormulaNamesAnyTeacherLastAndTheUpgradeRuns) {
    const XTeacbookVo* vo = XTeacbookVoCfgMgr::SP()->GetConfig(ANY_TEACHER_BOOK);
    ASSERT_NE(vo, nullptr);
    XTeacbookMgr::AddTeacbook(ANY_TEACHER_BOOK);
    auto po = Main().GetTeacbookPo(ANY_TEACHER_BOOK);
    ASSERT_NE(po, nullptr);
    const XTeacbookUpgradeVo& next = vo->Upgrade()[1];
    SetGold(next.UpGold());
    SetPrestige(next.UpPrestige());

    VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIShow, VLArgs::Of(XUIDefine::TeacbookInfoPanel, vo, po));
    Frames(2);
    XTeacbookInfoPanel* v = book->GetView();
    ASSERT_NE(v, nullptr);
    const std::string formula = v->FormulaTxt()->GetText();
    const std::string any = " + 任意老师";
    ASSERT_GE(formula.size(), any.size());
    EXPECT_EQ(formula.substr(formula.size() - any.size()), any) << formula;
    EXPECT_EQ(formula, book->Vo().MaterialAName + " + " + book->Vo().MaterialBName + any);
    EXPECT_EQ(v->VersionTxt()->GetText(), "版本 1");
    EXPECT_EQ(v->EffectGoldTxt()->GetText(), VLUtility::MoneyToString(vo->Upgrade()[0].Gold()));
    EXPECT_EQ(v->NEffectGoldTxt()->GetText(), VLUtility::MoneyToString(next.Gold()));
    EXPECT_EQ(v->UGoldTxt()->GetText(), VLUtility::MoneyToString(next.UpGold()));
    EXPECT_EQ(v->UPaperTxt()->GetText(), "x" + std::to_string(next.UpFragmentNum()));
    EXPECT_TRUE(v->MiddleLayout()->IsActiveInHierarchy());
    // No paper yet: refused.
    EXPECT_FALSE(v->UpgradeBtn()->interactable);

    // The paper arrives; the next gold change runs the check.
    XMaterialMgr::AddMaterial(next.UpFragmentID(), next.UpFragmentNum());
    SetGold(next.UpGold() + 1);
    Frames(2);
    ASSERT_TRUE(v->UpgradeBtn()->interactable);
    TapAt(v->UpgradeBtn());
    ASSERT_EQ(Sent(XEvent::UD_TeacbookUpgrade).size(), 1u);
    EXPECT_EQ(po->Level(), 1);
    EXPECT_EQ(Main().Gold(), 1);
    EXPECT_EQ(v->VersionTxt()->GetText(), "版本 2");
    EXPECT_EQ(v->EffectGoldTxt()->GetText(), VLUtility::MoneyToString(next.Gold()));
}

TEST_F(XTeacherInfoPanelsTest, TextbookAtItsLastVersionHidesTheNextVersion) {
    const XTeacbookVo* vo = XTeacbookVoCfgMgr::SP()->GetConfig(ANY_TEACHER_BOOK);
    XTeacbookMgr::AddTeacbook(ANY_TEACHER_BOOK);
    auto po = Main().GetTeacbookPo(ANY_TEACHER_BOOK);
    po->SetLevel(static_cast<int32_t>(vo->Upgrade().size()) - 1);
    VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIShow, VLArgs::Of(XUIDefine::TeacbookInfoPanel, vo, po));
    Frames(2);
    XTeacbookInfoPanel* v = book->GetView();
    EXPECT_FALSE(v->MiddleLayout()->IsActiveInHierarchy());
    EXPECT_FALSE(v->UpgradeBtn()->GetGameObject()->IsActiveInHierarchy());
    EXPECT_EQ(v->VersionTxt()->GetText(), "版本 " + std::to_string(vo->Upgrade().size()));
}

} // namespace
