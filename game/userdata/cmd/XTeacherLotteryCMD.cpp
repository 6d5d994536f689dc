/*
 * Draws n teachers, stores them as pending, then either confirms them at once or charges
 * certificates and shows the draw. XTeacherLotteryConfirmCMD reads the pending list from the
 * player data, so storing must come first.
 */
#include "game/userdata/cmd/XTeacherLotteryCMD.h"

#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "game/event/XEventManager.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XRandomDataMgr.h"
#include "game/userdata/cmd/XTeacherLotteryConfirmCMD.h"
#include "game/userdata/rule/XMaterialMgr.h"
#include "game/userdata/rule/XRandomUtil.h"

void XTeacherLotteryCMD::Execute(const VLArgs& args) {
    XMainUD* ud = XMainDataMgr::MainUD();
    int32_t n = args.GetInt(0);
    bool free = args.GetBool(1);
    if (!ud || n < 0) return;
    // A paid draw needs its certificates; unchecked it would hand out teachers for nothing.
    if (!free && XMaterialMgr::CertificateNum() < n) return;
    eng::Random random(eng::Random::CryptoSeed());
    std::vector<int32_t> drawn;
    for (int32_t i = 0; i < n; ++i) {
        int level = XRandomUtil::RandomDoubleToIndex(random, LEVEL_CHANCES);
        int32_t id = XRandomDataMgr::SP()->LotteryTeacherID(level);
        // A negative ID adds nothing to the draw.
        if (id >= 0) drawn.push_back(id);
    }
    ud->AddTeacherLottery(drawn);
    if (free) {
        // A free draw sends no CB_TeacherLottery; the confirmation reports the result instead.
        XTeacherLotteryConfirmCMD::Execute(VLArgs());
        return;
    }
    if (n != 0) XMaterialMgr::DelCertificate(n);
    // The list is moved only now, after AddTeacherLottery has read it.
    XEventManager::SendEvent(XEvent::CB_TeacherLottery,
                             VLArgs::Of(std::make_shared<std::vector<int32_t>>(std::move(drawn)), false));
}
