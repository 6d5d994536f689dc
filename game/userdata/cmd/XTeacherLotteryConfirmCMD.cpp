/*
 * Applies each pending teacher in draw order and collects one message per entry. A teacher not
 * owned is unlocked, one with fragments to spare is converted into a market material, and any
 * other gains fragments. The pending list is cleared before the messages go out together in one
 * event.
 */
#include "game/userdata/cmd/XTeacherLotteryConfirmCMD.h"

#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "game/config/XMarketVoCfgMgr.h"
#include "game/config/XTeacherVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/rule/XCalculationFormula.h"
#include "game/userdata/rule/XMarketMgr.h"
#include "game/userdata/rule/XMaterialMgr.h"
#include "game/userdata/rule/XRandomUtil.h"
#include "game/userdata/rule/XTeacherLotteryConfirmMSG.h"

// Sums the fragment costs from the current star to the last. At star 1 with costs 10, 20 and 30
// the need is 50, so 50 fragments suffice and 48 do not. A teacher at the last star needs nothing
// more; one without a record or configuration gives false.
bool XTeacherLotteryConfirmCMD::FragmentsCoverUpgrades(int32_t teacherID) {
    XMainUD* ud = XMainDataMgr::MainUD();
    auto po = ud ? ud->GetTeacherPo(teacherID) : nullptr;
    const XTeacherVo* vo = XTeacherVoCfgMgr::SP()->GetConfig(teacherID);
    if (!po || !vo) return false;
    const auto& upgrades = vo->Upgrade();
    if (po->StarLevel() >= static_cast<int32_t>(upgrades.size())) return true;
    int64_t need = 0;
    for (size_t i = static_cast<size_t>(po->StarLevel()); i < upgrades.size(); ++i) need += upgrades[i].FragmentNum();
    return po->Fragment() >= need;
}

void XTeacherLotteryConfirmCMD::Execute(const VLArgs&) {
    XMainUD* ud = XMainDataMgr::MainUD();
    if (!ud || ud->Lottery().empty()) return;
    eng::Random random(eng::Random::CryptoSeed());
    std::vector<int> weights;
    // Weights follow the order of ItemTable, because the drawn index is used on that same table
    // below.
    for (const XMarketVo* m : XMarketVoCfgMgr::SP()->ItemTable()) weights.push_back(m->Weight());
    auto messages = std::make_shared<std::vector<XTeacherLotteryConfirmMSG>>();
    // The loop runs over its own copy of the list.
    const std::vector<int32_t> pending = ud->Lottery();
    for (int32_t id : pending) {
        XTeacherLotteryConfirmMSG msg;
        msg.TeacherID = id;
        // Ownership is asked anew for each entry, so a new teacher drawn twice joins first and is
        // then treated as owned.
        if (!ud->HasTeacher(id)) {
            XMainDataMgr::SP()->UnLockTeacher(id);
        } else if (FragmentsCoverUpgrades(id)) {
            const auto& goods = XMarketVoCfgMgr::SP()->ItemTable();
            // Stays in use only when the market table is empty and there is nothing to draw from.
            int32_t material = XMarketMgr::FALLBACK_MATERIAL;
            if (!goods.empty())
                material =
                    goods[static_cast<size_t>(XRandomUtil::Random(random, weights, XMarketVoCfgMgr::TotalWeight()))]
                        ->ID();
            const XTeacherVo* vo = XTeacherVoCfgMgr::SP()->GetConfig(id);
            int32_t count = XCalculationFormula::LotteryConvertCount(vo ? vo->Level() : 0);
            XMaterialMgr::AddMaterial(material, count);
            msg.Type = 2;
            msg.Value = count;
            msg.OtherID = material;
        } else {
            // The gain counts at once, so a later copy in the same draw may already meet the
            // conversion test.
            ud->CalculateTeacherFragment(id, 2);
            msg.Type = 1;
            msg.Value = 2;
        }
        messages->push_back(msg);
    }
    // Once cleared, a repeated confirmation finds nothing pending and returns.
    ud->TeacherLotteryClear();
    XEventManager::SendEvent(XEvent::CB_TeacherLotteryConfirm, VLArgs::Of(messages));
}
