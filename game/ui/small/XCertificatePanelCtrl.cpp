/*
 * Keeps the certificate shop's two columns in step with the player's data and turns clicks into
 * purchase requests. A click changes no label here: it sends UD_CertificateBuy with its source,
 * and the matching column is redrawn when CB_CertificateBuy arrives. Gold changes redraw the gold
 * column as well, and showed redraws both, which picks up whatever changed while the panel was
 * hidden.
 */
#include "game/ui/small/XCertificatePanelCtrl.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/utility/VLUtility.h"
#include "game/event/XEventManager.h"
#include "game/ui/small/XSmallPanelKit.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/cmd/XCertificateBuyCMD.h"
#include "game/userdata/rule/XDefine.h"

namespace {
using Handler = XEventManager::XEventHandler;

std::string Count(int n, int total) { return fmt::format("({}/{})", n, total); }
const bool s_Tour = XScreenTour::Register(XUIDefine::CertificatePanel, "certificate-shop",
                                          [] { XScreenTour::Show(XUIDefine::CertificatePanel); });
} // namespace

XCertificatePanelCtrl::XCertificatePanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) {
    XCertificatePanel::RegisterTemplate();
}

XCertificatePanelCtrl::~XCertificatePanelCtrl() {
    // At shutdown the event manager may already be gone, and then there is nothing to unsubscribe
    // from. Otherwise both handlers added in created must go, or events would still call into a
    // destroyed controller.
    if (!XEventManager::IsInitialised()) return;
    XEventManager::RemoveEvent(Handler(this, &XCertificatePanelCtrl::OnCertificateBuy), XEvent::CB_CertificateBuy);
    XEventManager::RemoveEvent(Handler(this, &XCertificatePanelCtrl::OnGold), XEvent::CB_Gold);
}

void XCertificatePanelCtrl::created() {
    XEventManager::AddEvent(Handler(this, &XCertificatePanelCtrl::OnCertificateBuy), XEvent::CB_CertificateBuy);
    // The buy button also depends on the gold the player holds, which changes while it shows.
    XEventManager::AddEvent(Handler(this, &XCertificatePanelCtrl::OnGold), XEvent::CB_Gold);
    XCertificatePanel* view = GetView();
    view->m_BuyBtn->AddListener(
        [] { XEventManager::SendEvent(XEvent::UD_CertificateBuy, VLArgs::Of(XReceiveCertificateEnum::Gold)); });
    view->m_VideoBtn->AddListener([] {
        // The callback captures nothing, so it does not depend on the panel still being open when
        // the video ends. A video that was not watched sends no request.
        XSmallPanelKit::ShowRewardedVideo(ADS_NAME, [](bool watched) {
            if (watched)
                XEventManager::SendEvent(XEvent::UD_CertificateBuy, VLArgs::Of(XReceiveCertificateEnum::VideoRewarded));
        });
    });
}

void XCertificatePanelCtrl::showed() {
    UpdateGold();
    UpdateVideo();
}

void XCertificatePanelCtrl::OnCertificateBuy(const VLArgs& args) {
    // The first argument names the source, and just that source's column is redrawn; other values
    // are ignored.
    switch (args.GetEnum<XReceiveCertificateEnum>(0)) {
    case XReceiveCertificateEnum::Gold:
        UpdateGold();
        break;
    case XReceiveCertificateEnum::VideoRewarded:
        UpdateVideo();
        break;
    default:
        break;
    }
}

void XCertificatePanelCtrl::OnGold(const VLArgs&) {
    // A hidden panel can skip this because showed redraws the gold column anyway.
    if (IsShow()) UpdateGold();
}

void XCertificatePanelCtrl::UpdateGold() {
    XCertificatePanel* view = GetView();
    XMainUD* ud = XMainDataMgr::MainUD();
    if (!view || !ud) return;
    // Today's purchase count is also the index of the next price. If the total were 5, a count of
    // 2 would read entry 2, while a count of 5 would be clamped to entry 4.
    const int n = ud->DailyCertificateGoldCount();
    constexpr int total = XDefine::DailyCertificateGoldTotal;
    // Past the limit the last price of the table stays on show.
    const int64_t price = XDefine::DailyCertificateGoldTable[static_cast<size_t>(std::clamp(n, 0, total - 1))];
    view->m_BuyTxt->SetText(Count(n, total));
    view->m_GoldTxt->SetText(VLUtility::MoneyToString(price));
    // Gold equal to the price is enough. The limit has to be tested as well, because the clamped
    // price alone would let a rich player press on past it.
    XSmallPanelKit::SetInteractable(view->m_BuyBtn, n < total && ud->Gold() >= price);
}

void XCertificatePanelCtrl::UpdateVideo() {
    XCertificatePanel* view = GetView();
    XMainUD* ud = XMainDataMgr::MainUD();
    // Without a view or user data the column keeps its present state.
    if (!view || !ud) return;
    const int m = ud->DailyCertificateVideoCount();
    constexpr int total = XDefine::DailyCertificateVideoTotal;
    view->m_VideoTxt->SetText(Count(m, total));
    XSmallPanelKit::SetInteractable(view->m_VideoBtn, m < total);
}
