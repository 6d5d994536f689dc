// The info panels and pop-ups on the headless game: the monster info's gold and time texts and
// its locked look, token boxes opening the token info, the token pop-up's arrival order, the
// material list following material updates and opening the material info, and help buttons.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/assets/VLTextAsset.h"
#include "framework/utility/VLUtility.h"
#include "game/config/XHelperVoCfgMgr.h"
#include "game/config/XMaterialVoCfgMgr.h"
#include "game/config/XMonsterVoCfgMgr.h"
#include "game/config/XSkillVoCfgMgr.h"
#include "game/config/XTeacbookVoCfgMgr.h"
#include "game/config/XTokenVoCfgMgr.h"
#include "game/ui/small/SmallPanelFixture.h"
#include "game/ui/small/XHelper.h"
#include "game/ui/small/XHelperPanelCtrl.h"
#include "game/ui/small/XMaterialInfoPanelCtrl.h"
#include "game/ui/small/XMaterialPanelCtrl.h"
#include "game/ui/small/XMaterialPanelItem.h"
#include "game/ui/small/XMonsterInfoPanelCtrl.h"
#include "game/ui/small/XMonsterInfoPanelVo.h"
#include "game/ui/small/XTokenBox.h"
#include "game/ui/small/XTokenInfoPanelCtrl.h"
#include "game/ui/small/XTokenPopPanelCtrl.h"
#include "game/userdata/XMainPo.h"
#include "game/userdata/rule/XMaterialMgr.h"

namespace {

// Monster 10001 with four tokens, gold 1000, a 90-second lesson, a liked textbook and a skill;
// monster 10002 without either.
const char* MONSTERS = R"([
 {"id": 10001, "name": "测试怪", "assetID": 21001, "iconUrl": "M10001", "spawnLevel": 0, "weight": 100,
  "time": 90, "gold": 1000, "timeGold": 1000, "token": [100011, 100021, 100031, 100041], "likes": [],
  "skillID": 1, "prestige": 120, "teacbook": 8001, "task": false, "description": "用来测试的怪兽。"},
 {"id": 10002, "name": "空白怪", "assetID": 21002, "iconUrl": "M10002", "spawnLevel": 0, "weight": 100,
  "time": 600, "gold": 80, "timeGold": 80, "token": [100021], "likes": [],
  "skillID": 0, "prestige": 5, "teacbook": 0, "task": false, "description": "什么都不喜欢。"}
])";

// The cases share one pattern: change the player's data, open a panel by its XUIDefine id, then
// read texts, colours and active flags from the view its controller returns. The monster table is
// the one table replaced here, so monster values can be written out as literals, while the names
// and descriptions of tokens, materials, skills and textbooks are looked up through their config
// managers.
class XSmallInfoPanelsTest : public SmallPanelFixture {
protected:
    // The text asset is a local, so Init has to be finished with it by the time this method
    // returns.
    void AfterTables() override {
        VLTextAsset text("fixture monsters", MONSTERS);
        ASSERT_TRUE(XMonsterVoCfgMgr::SP()->Init(&text));
    }
    // Only the id is set and the other fields keep their defaults. Each call makes a new record,
    // so no two sends or adds share one.
    static std::shared_ptr<XTokenPo> Token(int32_t id) {
        auto po = std::make_shared<XTokenPo>();
        po->SetTokenID(id);
        return po;
    }
};

TEST_F(XSmallInfoPanelsTest, MonsterInfoAddsFivePercentPerOwnedTokenAndShowsWholeMinutes) {
    Main().AddMonster(10001);
    // These are the four ids of the monster's own token list, so the bonus is at its highest for
    // it. They are added before the panel opens, because the gold and the colours of the boxes
    // depend on what is owned.
    for (int32_t t : {100011, 100021, 100031, 100041}) XMainDataMgr::SP()->AddToken(Token(t));
    auto vo = XMonsterInfoPanelVo::Create(10001);
    ASSERT_NE(vo, nullptr);
    EXPECT_TRUE(vo->Own);
    EXPECT_EQ(vo->tokens.size(), 4u);
    Open(XUIDefine::MonsterInfoPanel, vo);
    XMonsterInfoPanel* view = Ctrl<XMonsterInfoPanelCtrl>(XUIDefine::MonsterInfoPanel)->GetView();
    // 1000 base gold plus 4 × 5 % of it gives 1000 + 200 = 1200.
    EXPECT_EQ(vo->Gold, 1200);
    EXPECT_EQ(view->m_GoldTxt->GetText(), "1200");
    // 90 seconds are one and a half minutes; the half is dropped and not rounded up.
    EXPECT_EQ(view->m_TimeTxt->GetText(), "1分钟");
    EXPECT_EQ(view->m_PrestigeTxt->GetText(), "120");
    EXPECT_EQ(view->m_NameTxt->GetText(), "测试怪");
    // The liked textbook comes from the "teacbook" column (8001); the "likes" list of this monster
    // is empty.
    EXPECT_EQ(view->m_LikeTxt->GetText(), XTeacbookVoCfgMgr::SP()->GetConfig(8001)->Name());
    EXPECT_EQ(view->m_TalentTxt->GetText(), XSkillVoCfgMgr::SP()->GetConfig(1)->Description());
    EXPECT_EQ(view->m_Img->color, eng::Color::White());
    EXPECT_TRUE(view->m_TokenBox->IsActiveSelf());
    // This expects every box to be active, which holds because the monster has enough tokens to
    // fill them all. With fewer tokens the boxes left over are hidden, as the next case checks.
    for (XTokenBox* box : view->m_TokenBoxs) {
        EXPECT_TRUE(box->GetGameObject()->IsActiveSelf());
        EXPECT_EQ(box->m_Img->color, eng::Color::White());
    }
    Shot("50005-monster-info");

    // A token box opens the token info with its token, owned.
    Tap(view->m_TokenBoxs[2]->Button());
    uitest::Frames(20);
    XTokenInfoPanel* info = Ctrl<XTokenInfoPanelCtrl>(XUIDefine::TokenInfoPanel)->GetView();
    ASSERT_TRUE(Ctrl<XTokenInfoPanelCtrl>(XUIDefine::TokenInfoPanel)->IsShow());
    // Box index 2 holds the third id of the monster's token list, so the boxes keep the order of
    // the table.
    const XTokenVo* token = XTokenVoCfgMgr::SP()->GetConfig(100031);
    EXPECT_EQ(info->m_NameText->GetText(), token->Name());
    EXPECT_EQ(info->m_OwnText->GetText(), token->Own());
    EXPECT_TRUE(info->m_DescriptionText->GetGameObject()->IsActiveSelf());
    Shot("50007-token-info");
}

// The two cases are opposites: 10002 is owned but has no textbook or skill, so it reads "无", while
// 10001 has both but is not owned, so nothing of it may show. The like text is compared only in
// the owned case.
TEST_F(XSmallInfoPanelsTest, MonsterInfoOfAStrangerIsQuestionMarksAndASilhouette) {
    struct Case {
        int32_t id;
        bool own;
        const char* like;
    };
    for (const Case& c : {Case{10002, true, "无"}, Case{10001, false, ""}}) {
        if (c.own) Main().AddMonster(c.id);
        auto vo = XMonsterInfoPanelVo::Create(c.id);
        ASSERT_NE(vo, nullptr);
        Open(XUIDefine::MonsterInfoPanel, vo);
        XMonsterInfoPanel* view = Ctrl<XMonsterInfoPanelCtrl>(XUIDefine::MonsterInfoPanel)->GetView();
        EXPECT_EQ(view->m_TokenBox->IsActiveSelf(), c.own) << c.id;
        if (c.own) {
            EXPECT_EQ(view->m_LikeTxt->GetText(), c.like);
            EXPECT_EQ(view->m_TalentTxt->GetText(), "无");
            EXPECT_EQ(view->m_GoldTxt->GetText(), "80") << "no owned token, no bonus";
            EXPECT_EQ(view->m_TimeTxt->GetText(), "10分钟");
            EXPECT_TRUE(view->m_TokenBoxs[0]->GetGameObject()->IsActiveSelf());
            // Box 0 stands for token 100021, which the player lacks, so it stays visible but
            // black. Box 1 has no token behind it, since the list has a single id, and is hidden
            // altogether.
            EXPECT_EQ(view->m_TokenBoxs[0]->m_Img->color, eng::Color::Black()) << "a token not won yet";
            EXPECT_FALSE(view->m_TokenBoxs[1]->GetGameObject()->IsActiveSelf());
        } else {
            // The record behind this panel is filled in (gold 1000, prestige 120, textbook 8001),
            // so a text that skipped the ownership check would show its real value here.
            for (eng::Text* t : {view->m_NameTxt, view->m_PrestigeTxt, view->m_TimeTxt, view->m_GoldTxt,
                                 view->m_DescriptionTxt, view->m_LikeTxt, view->m_TalentTxt})
                EXPECT_EQ(t->GetText(), "????");
            EXPECT_EQ(view->m_Img->color, eng::Color::Black());
            Shot("50005-monster-locked");
        }
        // Both cases use the same panel, so it is closed before the next Open hands it another
        // monster.
        Close(XUIDefine::MonsterInfoPanel);
    }
    // The placeholder table answers for ids the monster table lacks; unknown ids give nothing.
    EXPECT_NE(XMonsterInfoPanelVo::Create(19001), nullptr);
    EXPECT_EQ(XMonsterInfoPanelVo::Create(424242), nullptr);
}

// The panel gets just the table row, which is the same for every player. That the token is not won
// has to come from the player's records, and this test adds none.
TEST_F(XSmallInfoPanelsTest, TokenInfoOfATokenNotWonHidesItsStory) {
    const XTokenVo* token = XTokenVoCfgMgr::SP()->GetConfig(100021);
    Open(XUIDefine::TokenInfoPanel, token);
    XTokenInfoPanel* info = Ctrl<XTokenInfoPanelCtrl>(XUIDefine::TokenInfoPanel)->GetView();
    EXPECT_EQ(info->m_NameText->GetText(), "????");
    EXPECT_EQ(info->m_OwnText->GetText(), "???????");
    EXPECT_FALSE(info->m_DescriptionText->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(info->m_Img->color, eng::Color::Black());
}

// The ids arrive in descending order, 100041 before 100011, so a queue sorted by id would fail
// here.
TEST_F(XSmallInfoPanelsTest, TwoQueuedTokensShowInArrivalOrder) {
    auto* ctrl = Ctrl<XTokenPopPanelCtrl>(XUIDefine::TokenPopPanel);
    XEventManager::SendEvent(XEvent::TokenPopPanelData, VLArgs::Of(Token(100041)));
    XEventManager::SendEvent(XEvent::TokenPopPanelData, VLArgs::Of(Token(100011)));
    EXPECT_EQ(ctrl->Queued(), 2u) << "queued before the view exists";
    // Each show presents one token and the confirm button closes the panel, so two queued tokens
    // need two opens.
    for (int32_t id : {100041, 100011}) {
        Open(XUIDefine::TokenPopPanel);
        const XTokenVo* vo = XTokenVoCfgMgr::SP()->GetConfig(id);
        EXPECT_EQ(ctrl->GetView()->m_NameTxt->GetText(), vo->Name());
        EXPECT_EQ(ctrl->GetView()->m_DisTxt->GetText(), vo->Description());
        if (id == 100041) Shot("50019-token-pop");
        Tap(ctrl->GetView()->m_ConfirmBtn);
        EXPECT_FALSE(ctrl->IsShow());
    }
    EXPECT_EQ(ctrl->Queued(), 0u);
    // A record the token table lacks is not queued, and a show with nothing queued closes.
    XEventManager::SendEvent(XEvent::TokenPopPanelData, VLArgs::Of(Token(5)));
    EXPECT_EQ(ctrl->Queued(), 0u);
    Open(XUIDefine::TokenPopPanel);
    EXPECT_FALSE(ctrl->IsShow());
}

TEST_F(XSmallInfoPanelsTest, MaterialListFollowsUpdatesAndItsCellsOpenTheInfo) {
    XMaterialMgr::AddMaterial(9001, 3);
    Open(XUIDefine::MaterialPanel);
    auto* ctrl = Ctrl<XMaterialPanelCtrl>(XUIDefine::MaterialPanel);
    const int before = ctrl->Data()->Count();
    ASSERT_GE(before, 1);
    // FindIndexToID gives -1 for a missing id. The index stays usable after the next AddMaterial
    // because that one only raises the quantity of an existing row, 3 + 2 = 5; it is not used
    // again once 9001 is gone.
    const int at = ctrl->Data()->FindIndexToID(9001);
    ASSERT_GE(at, 0);
    EXPECT_EQ((*ctrl->Data())[at]->Quantity, 3);

    // Shown: a change redraws at once.
    XMaterialMgr::AddMaterial(9001, 2);
    EXPECT_EQ((*ctrl->Data())[at]->Quantity, 5);
    EXPECT_FALSE(ctrl->IsDirty());
    Shot("50008-materials");
    // Hidden: a new material and a used-up one wait for the next show.
    Close(XUIDefine::MaterialPanel);
    XMaterialMgr::AddMaterial(9002, 1);
    EXPECT_TRUE(ctrl->IsDirty());
    // The data follows at once even while the panel is hidden; only the redraw waits, which is
    // what the dirty flag records. The count of before + 1 needs a player who had no 9002 yet.
    EXPECT_EQ(ctrl->Data()->Count(), before + 1);
    // Taking exactly the 5 that are left removes the row instead of leaving it with a quantity of
    // 0.
    ASSERT_TRUE(XMaterialMgr::DelMaterial(9001, 5));
    EXPECT_EQ(ctrl->Data()->FindIndexToID(9001), -1);
    Open(XUIDefine::MaterialPanel);
    EXPECT_FALSE(ctrl->IsDirty());
    // One row added and one removed: the list must match the player's materials in number and,
    // index by index, in order.
    ASSERT_EQ(ctrl->Data()->Count(), static_cast<int>(Main().Materials().size()));
    for (int i = 0; i < ctrl->Data()->Count(); ++i)
        EXPECT_EQ((*ctrl->Data())[i]->KeyID(), Main().Materials()[static_cast<size_t>(i)]->MaterialID());

    // Tapping the new material's cell opens its info.
    eng::LoopScrollRect* list = ctrl->GetView()->m_ScrollView;
    XMaterialPanelItem* cell = nullptr;
    // The cell is found by the material it shows and not by its position among the children.
    // Children without the item component or without data are passed over.
    for (auto* child : list->content->GetTransform()->Children()) {
        auto* item = child->GetGameObject()->GetComponent<XMaterialPanelItem>();
        if (item && item->Vo() && item->Vo()->KeyID() == 9002) cell = item;
    }
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->m_NumTxt->GetText(), "×1");
    Tap(cell->m_Button);
    uitest::Frames(20);
    ASSERT_TRUE(Ctrl<XMaterialInfoPanelCtrl>(XUIDefine::MaterialInfoPanel)->IsShow());
    XMaterialInfoPanel* info = Ctrl<XMaterialInfoPanelCtrl>(XUIDefine::MaterialInfoPanel)->GetView();
    EXPECT_EQ(info->m_NameText->GetText(), XMaterialVoCfgMgr::SP()->GetConfig(9002)->Name());
    Shot("50009-material-info");
}

TEST_F(XSmallInfoPanelsTest, HelpButtonsOpenTheirTextAtTheTop) {
    eng::GameObject* canvas = m_Canvas->Root();
    // The 2 is the id of the help text, the same one looked up below for the expected tip.
    XHelper* helper = XHelper::CreateButton(canvas, 2, 40, -400);
    Tap(helper->GetGameObject());
    uitest::Frames(20);
    auto* ctrl = Ctrl<XHelperPanelCtrl>(XUIDefine::HelperPanel);
    ASSERT_TRUE(ctrl->IsShow());
    EXPECT_EQ(ctrl->GetView()->m_DescriptionText->GetText(), XHelperVoCfgMgr::SP()->GetConfig(2)->Tip());
    EXPECT_EQ(ctrl->GetView()->m_ScrollView->ContentPosition(), eng::Vec2(0, 0));
    Shot("50024-help");
    Close(XUIDefine::HelperPanel);
    // Capturing starts before the open because the error for the unknown id is logged while the
    // panel opens. The panel must then replace the tip of id 2 with its fallback text, not keep
    // the old one.
    CaptureErrors();
    Open(XUIDefine::HelperPanel, 999);
    EXPECT_TRUE(Logged("help text 999"));
    EXPECT_EQ(ctrl->GetView()->m_DescriptionText->GetText(), "暂无帮助内容");
}

} // namespace
