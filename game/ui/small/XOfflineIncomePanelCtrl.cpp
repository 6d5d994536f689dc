#include "game/ui/small/XOfflineIncomePanelCtrl.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/config/XTokenVo.h"
#include "game/event/XEventManager.h"
#include "game/ui/small/XOfflineIncomeItem.h"
#include "game/ui/small/XSmallPanelKit.h"
#include "game/userdata/XMainPo.h"
#include "game/userdata/rule/XOfflineSummary.h"

namespace {
using Handler = XEventManager::XEventHandler;
using TokenList = std::vector<std::shared_ptr<XTokenPo>>;
} // namespace

XOfflineIncomePanelCtrl::XOfflineIncomePanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) {
    XOfflineIncomePanel::RegisterTemplate();
    if (XEventManager::IsInitialised())
        XEventManager::AddEvent(Handler(this, &XOfflineIncomePanelCtrl::OnData), XEvent::OfflineIncomePanelData);
}

XOfflineIncomePanelCtrl::~XOfflineIncomePanelCtrl() {
    if (XEventManager::IsInitialised())
        XEventManager::RemoveEvent(Handler(this, &XOfflineIncomePanelCtrl::OnData), XEvent::OfflineIncomePanelData);
}

void XOfflineIncomePanelCtrl::OnData(const VLArgs& args) {
    m_Datas.clear();
    auto list = args.GetShared<TokenList>(0);
    if (!list) return;
    for (const auto& record : *list)
        if (const XTokenVo* vo = XSmallPanelKit::TokenRow(record.get())) m_Datas.push_back(vo);
}

void XOfflineIncomePanelCtrl::showed() {
    XOfflineIncomePanel* view = GetView();
    if (std::optional<XOfflineSummary> summary = XOfflineSummary::Take()) {
        m_Summary = summary;
        view->m_Summary->SetActive(true);
        view->SetSummary(*summary);
    }
    for (const XTokenVo* vo : m_Datas) XOfflineIncomeItem::Create(view->m_Content)->SetData(vo->IconUrl(), TOKEN_ATLAS);
    m_Datas.clear();
    const bool anyToken = view->m_Content->GetTransform()->ChildCount() > 0;
    view->m_TokenTitle->GetGameObject()->SetActive(anyToken);
    view->m_ScrollView->GetGameObject()->SetActive(anyToken);
    view->LayoutTokens();
}
