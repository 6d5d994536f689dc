/*
 * Shortens or ends the running research at a desk. The gold path moves the stored time and may
 * reach the end; the video path ends it without touching gold. Both finish with an event and a
 * save.
 */
#include "game/userdata/cmd/XTeacbookMergeSpeedUpCMD.h"

#include "game/event/XEventManager.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/cmd/XGoldCMD.h"
#include "game/userdata/rule/XCalculationFormula.h"
#include "game/userdata/rule/XDefine.h"
#include "game/userdata/time/XTimeMgr.h"

void XTeacbookMergeSpeedUpCMD::Execute(const VLArgs& args) {
    XMainUD* ud = XMainDataMgr::MainUD();
    int32_t desk = args.GetInt(0);
    bool byVideo = args.GetBool(1);
    if (!ud) return;
    if (!byVideo && ud->Gold() < XDefine::BookRDSpeedUpGold) return;
    auto rd = ud->GetBookRDPo(desk);
    // Research that has already ended is refused, so no gold is spent on it.
    if (!rd || rd->RDType() != static_cast<int32_t>(XBookRDType::Dev)) return;
    bool ended = byVideo;
    if (!byVideo) {
        auto r = XCalculationFormula::BookRDSpeedUp(rd->RDTime(), XUserDataHooks::Now());
        rd->SetRDTime(r.rdTime);
        XGoldCMD::Execute(-XDefine::BookRDSpeedUpGold);
        ended = r.ended;
    }
    if (ended) {
        // End is the state XTeacbookMergeResultCMD requires before it pays out.
        rd->SetRDType(static_cast<int32_t>(XBookRDType::End));
        rd->SetRDTime(0);
        XEventManager::SendEvent(XEvent::CB_BookRDComplete, VLArgs::Of(desk, XBookRDType::End));
    }
    XEventManager::SendEvent(XEvent::CB_TeacbookMergeSpeedUp, VLArgs());
    ud->SaveData();
}
