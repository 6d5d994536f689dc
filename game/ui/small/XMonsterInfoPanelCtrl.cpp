/*
 * Turns the show argument into the texts and images of the monster info. showed takes the argument
 * from the user data, lets Compute write gold, like and talent into it and then has Fill copy
 * everything to the view. That order matters, as Fill reads what Compute wrote. Both dereference
 * the monster row without a test and rely on showed having checked it.
 */
#include "game/ui/small/XMonsterInfoPanelCtrl.h"
#include "game/config/XMonsterVoCfgMgr.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"

#include <string>

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utility/VLUtility.h"
#include "game/config/XMonsterVo.h"
#include "game/config/XSkillVoCfgMgr.h"
#include "game/config/XTeacbookVoCfgMgr.h"
#include "game/ui/small/XMonsterInfoPanelVo.h"
#include "game/ui/small/XSmallPanelKit.h"
#include "game/ui/small/XTokenBox.h"
#include "game/userdata/XMainDataMgr.h"

namespace {
// A monster the demo player has met (else the first of the table, locked).
const bool s_Tour = XScreenTour::Register(XUIDefine::MonsterInfoPanel, "monster-info", [] {
    // 0 stands for "none found yet". Records whose monster has no row in the table are passed
    // over, and with an empty table nothing is shown.
    int32_t id = 0;
    if (XMainUD* ud = XMainDataMgr::MainUD())
        for (const auto& [key, po] : ud->Monsters())
            if (po && XMonsterVoCfgMgr::SP()->GetConfig(po->MonsterID())) {
                id = po->MonsterID();
                break;
            }
    const auto& monsters = XMonsterVoCfgMgr::SP()->ItemTable();
    if (id == 0 && !monsters.empty()) id = monsters.begin()->first;
    if (id != 0) XScreenTour::Show(XUIDefine::MonsterInfoPanel, XMonsterInfoPanelVo::Create(id));
});
} // namespace

XMonsterInfoPanelCtrl::XMonsterInfoPanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) {
    XMonsterInfoPanel::RegisterTemplate();
}

// Writes into the argument itself, which is shared with whoever else holds it.
void XMonsterInfoPanelCtrl::Compute(XMonsterInfoPanelVo& vo) {
    const XMonsterVo& m = *vo.MonsterVo;
    // Each owned token adds 5 % of the monster's gold.
    vo.Gold =
        static_cast<int64_t>((static_cast<double>(vo.tokens.size()) * 0.05 + 1.0) * static_cast<double>(m.Gold()));
    // NONE is set first, so it stays both for a monster without a textbook and for an id that has
    // no row. The talent below works the same way.
    vo.Like = NONE;
    if (m.Teacbook() > 0) {
        if (const XTeacbookVo* book = XTeacbookVoCfgMgr::SP()->GetConfig(m.Teacbook())) vo.Like = book->Name();
    }
    vo.Talent = NONE;
    if (m.SkillID() > 0) {
        if (const XSkillVo* skill = XSkillVoCfgMgr::SP()->GetConfig(m.SkillID())) vo.Talent = skill->Description();
    }
}

void XMonsterInfoPanelCtrl::showed() {
    std::shared_ptr<XMonsterInfoPanelVo> vo = XSmallPanelKit::SharedShowArg<XMonsterInfoPanelVo>(UserData());
    if (!vo || !vo->MonsterVo) {
        eng::ErrorLog("monster info shown without a monster");
        clickCloseUI();
        return;
    }
    Compute(*vo);
    Fill(*vo);
}

void XMonsterInfoPanelCtrl::Fill(const XMonsterInfoPanelVo& vo) {
    XMonsterInfoPanel* view = GetView();
    const XMonsterVo& m = *vo.MonsterVo;
    XSmallPanelKit::SetAtlasImage(view->m_Img, MONSTER_ATLAS, m.IconUrl());
    XSmallPanelKit::SetOwnedTint(view->m_Img, vo.Own);
    view->m_TokenBox->SetActive(vo.Own);
    // An unmet monster ends here. Its token boxes can stay as they are because their parent has
    // just been hidden.
    if (!vo.Own) {
        for (eng::Text* t : {view->m_NameTxt, view->m_PrestigeTxt, view->m_TimeTxt, view->m_GoldTxt,
                             view->m_DescriptionTxt, view->m_LikeTxt, view->m_TalentTxt})
            t->SetText(UNKNOWN);
        return;
    }
    view->m_NameTxt->SetText(m.Name());
    view->m_PrestigeTxt->SetText(std::to_string(m.Prestige()));
    view->m_TimeTxt->SetText(std::to_string(m.Time() / 60) + "分钟");
    view->m_GoldTxt->SetText(VLUtility::MoneyToString(vo.Gold));
    view->m_DescriptionTxt->SetText(m.Description());
    view->m_LikeTxt->SetText(vo.Like);
    view->m_TalentTxt->SetText(vo.Talent);
    const auto& tokens = m.Token();
    // The loop runs over the boxes, not the tokens: with two tokens, boxes 0 and 1 are filled and
    // 2 and 3 hidden, while a fifth token would not appear.
    for (size_t i = 0; i < view->m_TokenBoxs.size(); ++i) {
        XTokenBox* box = view->m_TokenBoxs[i];
        const bool used = i < tokens.size();
        box->GetGameObject()->SetActive(used);
        if (used) box->SetData(tokens[i], vo.tokens.count(tokens[i]) > 0);
    }
}
