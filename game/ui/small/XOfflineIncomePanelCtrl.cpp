/*
 * Collects the tokens won offline and shows them with the start-up summary. The tokens arrive by
 * event before the screen is shown: OnData resolves the records to config rows and parks them in
 * m_Datas. showed then writes the summary, creates one entry per parked row and lays the panel out
 * last, since the layout depends on both.
 */
#include "game/ui/small/XOfflineIncomePanelCtrl.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"
#include "game/userdata/XMainDataMgr.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/config/XTokenVo.h"
#include "game/config/XTokenVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/ui/small/XOfflineIncomeItem.h"
#include "game/ui/small/XSmallPanelKit.h"
#include "game/userdata/XMainPo.h"
#include "game/userdata/rule/XOfflineSummary.h"

namespace {
using Handler = XEventManager::XEventHandler;
using TokenList = std::vector<std::shared_ptr<XTokenPo>>;
// The offline result with the demo player's tokens (and the summary of the tour's own start-up,
// when its settlement changed anything).
const bool s_Tour = XScreenTour::Register(XUIDefine::OfflineIncomePanel, "offline-result", [] {
    if (XMainUD* ud = XMainDataMgr::MainUD()) {
        auto tokens = std::make_shared<TokenList>();
        // At most six owned tokens are taken. A player with one gets two more from the table,
        // which makes three.
        for (const auto& t : ud->Tokens())
            if (tokens->size() < 6) tokens->push_back(t);
        // A demo player without tokens still shows what the list looks like.
        for (const auto& [id, vo] : XTokenVoCfgMgr::SP()->ItemTable()) {
            if (tokens->size() >= 3) break;
            auto record = std::make_shared<XTokenPo>();
            record->SetTokenID(id);
            tokens->push_back(record);
        }
        // The data has to be sent before the show, because showed reads what OnData stored.
        XEventManager::SendEvent(XEvent::OfflineIncomePanelData, VLArgs::Of(tokens));
    }
    XScreenTour::Show(XUIDefine::OfflineIncomePanel);
});
} // namespace

XOfflineIncomePanelCtrl::XOfflineIncomePanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) {
    XOfflineIncomePanel::RegisterTemplate();
    if (XEventManager::IsInitialised())
        XEventManager::AddEvent(Handler(this, &XOfflineIncomePanelCtrl::OnData), XEvent::OfflineIncomePanelData);
}

XOfflineIncomePanelCtrl::~XOfflineIncomePanelCtrl() {
    // The handler must name the same object, method and event as in the constructor. The test
    // skips the removal when the event manager is no longer up.
    if (XEventManager::IsInitialised())
        XEventManager::RemoveEvent(Handler(this, &XOfflineIncomePanelCtrl::OnData), XEvent::OfflineIncomePanelData);
}

void XOfflineIncomePanelCtrl::OnData(const VLArgs& args) {
    // Each event replaces the previous list, and one without a list leaves it empty. Records
    // without a token row are skipped.
    m_Datas.clear();
    auto list = args.GetShared<TokenList>(0);
    if (!list) return;
    for (const auto& record : *list)
        if (const XTokenVo* vo = XSmallPanelKit::TokenRow(record.get())) m_Datas.push_back(vo);
}

void XOfflineIncomePanelCtrl::showed() {
    XOfflineIncomePanel* view = GetView();
    // Without a summary its section stays inactive, as built, and the layout gives it no room.
    if (std::optional<XOfflineSummary> summary = XOfflineSummary::Take()) {
        m_Summary = summary;
        view->m_Summary->SetActive(true);
        view->SetSummary(*summary);
    }
    for (const XTokenVo* vo : m_Datas) XOfflineIncomeItem::Create(view->m_Content)->SetData(vo->IconUrl(), TOKEN_ATLAS);
    // The rows have become entries, so a later show does not add them again.
    m_Datas.clear();
    const bool anyToken = view->m_Content->GetTransform()->ChildCount() > 0;
    view->m_TokenTitle->GetGameObject()->SetActive(anyToken);
    view->m_ScrollView->GetGameObject()->SetActive(anyToken);
    view->LayoutTokens();
}
