/*
 * Each kind of request passes its own limit or price check and updates its counter; those that
 * pass share the tail that adds one certificate and announces it. A refused kind returns from
 * inside the switch, before that tail.
 */
#include "game/userdata/cmd/XCertificateBuyCMD.h"

#include "game/event/XEventManager.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/cmd/XGoldCMD.h"
#include "game/userdata/rule/XCalculationFormula.h"
#include "game/userdata/rule/XDefine.h"
#include "game/userdata/rule/XMaterialMgr.h"

void XCertificateBuyCMD::Execute(const VLArgs& args) {
    XMainUD* ud = XMainDataMgr::MainUD();
    if (!ud) return;
    XReceiveCertificateEnum kind = args.GetEnum<XReceiveCertificateEnum>(0);
    switch (kind) {
    case XReceiveCertificateEnum::DailyTask:
        break;
    case XReceiveCertificateEnum::VideoRewarded:
        if (ud->DailyCertificateVideoCount() >= XDefine::DailyCertificateVideoTotal) return;
        ud->SetDailyCertificateVideoCount(ud->DailyCertificateVideoCount() + 1);
        break;
    case XReceiveCertificateEnum::Gold: {
        int count = ud->DailyCertificateGoldCount();
        int64_t price = XCalculationFormula::CertificateGoldPrice(count);
        // A negative price means no purchase; without this test, negating it below would pay gold
        // out.
        if (price < 0 || ud->Gold() < price) return;
        // The price was taken from the old count, so raising it affects the next purchase.
        ud->SetDailyCertificateGoldCount(count + 1);
        XGoldCMD::Execute(-price);
        break;
    }
    default:
        return;
    }
    XMaterialMgr::AddCertificate(1);
    XEventManager::SendEvent(XEvent::CB_CertificateBuy, VLArgs::Of(kind));
}
