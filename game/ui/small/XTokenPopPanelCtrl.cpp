/*
 * Collects token rows as their events arrive and shows one per show, oldest first. The constructor
 * subscribes OnData and the destructor takes it off again; OnData appends to the queue and
 * showed() takes from its front. With A and B queued, the first show displays A and leaves B for
 * the next one.
 */
#include "game/ui/small/XTokenPopPanelCtrl.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"
#include "game/userdata/XMainDataMgr.h"

#include "engine/ui/Text.h"
#include "game/config/XTokenVo.h"
#include "game/event/XEventManager.h"
#include "game/ui/small/XSmallPanelKit.h"
#include "game/userdata/XMainPo.h"

namespace {
using Handler = XEventManager::XEventHandler;
const bool s_Tour = XScreenTour::Register(XUIDefine::TokenPopPanel, "token-pop", [] {
    XMainUD* ud = XMainDataMgr::MainUD();
    // The record is sent before the show, because showed() closes a pop-up that finds the queue
    // empty.
    if (ud && !ud->Tokens().empty())
        XEventManager::SendEvent(XEvent::TokenPopPanelData, VLArgs::Of(ud->Tokens().front()));
    XScreenTour::Show(XUIDefine::TokenPopPanel);
});
} // namespace

XTokenPopPanelCtrl::XTokenPopPanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) {
    XTokenPopPanel::RegisterTemplate();
    if (XEventManager::IsInitialised())
        XEventManager::AddEvent(Handler(this, &XTokenPopPanelCtrl::OnData), XEvent::TokenPopPanelData);
}

XTokenPopPanelCtrl::~XTokenPopPanelCtrl() {
    if (XEventManager::IsInitialised())
        XEventManager::RemoveEvent(Handler(this, &XTokenPopPanelCtrl::OnData), XEvent::TokenPopPanelData);
}

void XTokenPopPanelCtrl::OnData(const VLArgs& args) {
    // A null row is not queued, so showed() can use the front entry without testing it.
    if (const XTokenVo* vo = XSmallPanelKit::TokenRow(args.GetShared<XTokenPo>(0).get())) m_Datas.push_back(vo);
}

void XTokenPopPanelCtrl::showed() {
    if (m_Datas.empty()) {
        // Nothing waits (a record the token table lacks was dropped): the pop-up must not stay.
        clickCloseUI();
        return;
    }
    const XTokenVo* vo = m_Datas.front();
    m_Datas.pop_front();
    XTokenPopPanel* view = GetView();
    view->m_NameTxt->SetText(vo->Name());
    view->m_DisTxt->SetText(vo->Description());
    XSmallPanelKit::SetAtlasImage(view->m_Img, TOKEN_ATLAS, vo->IconUrl());
}
