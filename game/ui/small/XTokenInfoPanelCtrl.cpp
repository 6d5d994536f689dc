/*
 * Fills the token info screen from the row that comes with the show. showed() reads that row, asks
 * the player data once whether the token is owned, and lets this one flag decide the tint, the
 * name, the origin text and whether the description is visible. A show without a row is logged and
 * closed before the view is touched.
 */
#include "game/ui/small/XTokenInfoPanelCtrl.h"
#include "game/config/XTokenVoCfgMgr.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/XTokenVo.h"
#include "game/ui/small/XSmallPanelKit.h"
#include "game/userdata/XMainDataMgr.h"

namespace {
// A token the demo player owns.
const bool s_Tour = XScreenTour::Register(XUIDefine::TokenInfoPanel, "token-info", [] {
    XMainUD* ud = XMainDataMgr::MainUD();
    const XTokenVo* vo = ud && !ud->Tokens().empty() ? XTokenVoCfgMgr::SP()->GetConfig(ud->Tokens().front()->TokenID())
                                                     : XTokenVoCfgMgr::SP()->GetConfig(100011);
    XScreenTour::Show(XUIDefine::TokenInfoPanel, vo);
});
} // namespace

XTokenInfoPanelCtrl::XTokenInfoPanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) {
    XTokenInfoPanel::RegisterTemplate();
}

void XTokenInfoPanelCtrl::showed() {
    const XTokenVo* vo = XSmallPanelKit::ShowArg<XTokenVo>(UserData());
    if (!vo) {
        eng::ErrorLog("token info shown without a token");
        clickCloseUI();
        return;
    }
    // Without player data the token counts as not owned, so the screen falls back to the unknown
    // texts.
    const bool owned = XMainDataMgr::Exists() && XMainDataMgr::SP()->HasToken(vo->ID());
    XTokenInfoPanel* view = GetView();
    XSmallPanelKit::SetAtlasImage(view->m_Img, TOKEN_ATLAS, vo->IconUrl());
    XSmallPanelKit::SetOwnedTint(view->m_Img, owned);
    view->m_NameText->SetText(owned ? vo->Name() : UNKNOWN_NAME);
    view->m_DescriptionText->SetText(vo->Description());
    // Set on each show in both directions, since an unowned token hides the text and the next
    // owned one must bring it back.
    view->m_DescriptionText->GetGameObject()->SetActive(owned);
    view->m_OwnText->SetText(owned ? vo->Own() : UNKNOWN_OWN);
}
