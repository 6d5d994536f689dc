/*
 * Fills the data layer's hooks with calls into the economy rules, so that layer can reach them
 * without including them. Installing runs none of the rules behind the hooks; they run when the
 * data layer calls a hook.
 */
#include "game/userdata/rule/XEconomySetup.h"

#include <string>

#include "game/audio/XSoundVolume.h"
#include "game/config/XTeacherVoCfgMgr.h"
#include "game/userdata/XCommandTable.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/rule/XCalculateMonster.h"
#include "game/userdata/rule/XMarketMgr.h"
#include "game/userdata/rule/XMaterialMgr.h"
#include "game/userdata/rule/XRandomManager.h"
#include "game/userdata/rule/XTeacherRandomConstData.h"
#include "game/userdata/rule/XWorkTaskMgr.h"
#include "game/userdata/time/XTimeManager.h"
#include "game/userdata/time/XTimeMgr.h"

void XEconomySetup::Install() {
    XCommandTable::ProvideAll();
    XUserDataHooks::ServerNow = [] { return XTimeManager::CurTime(); };
    XUserDataHooks::DrawMarketMaterial = [] { return XMarketMgr::RandomMaterial(); };
    XUserDataHooks::DrawFirstTaskWorks = [] { return XWorkTaskMgr::CreateFirstTaskWorks(); };
    XUserDataHooks::TeacherWeights = [] {
        std::vector<XTeacherWeightRow> rows;
        // Flattens the teacher configuration into plain rows of id, level and weight, so the
        // receiver needs no configuration type.
        for (const auto& [id, vo] : XTeacherVoCfgMgr::SP()->ItemTable())
            rows.push_back({id, vo->Level(), vo->Weight()});
        return rows;
    };
    XUserDataHooks::BuildTeacherLottery = [](const XRandomTeacherPo& po) { XTeacherRandomConstData::Build(po); };
    XUserDataHooks::LotteryTeacherID = [](int32_t level) { return XTeacherRandomConstData::LotteryTeacherID(level); };
    // Inside the lambda the name means this class's own static method, not the hook being
    // assigned.
    XUserDataHooks::StartRuleManagers = [] { StartRuleManagers(); };
    XUserDataHooks::CalculateOfflineMonsters = [] { XCalculateMonster::Execute(); };
    XUserDataHooks::RunClockTick = [] { XTimeMgr::SP()->OfflineCalculate(); };
    XUserDataHooks::ApplySoundMute = &XSoundVolume::ApplyMute;
}

void XEconomySetup::StartRuleManagers() {
    // The player data must be loaded by now, because XMaterialMgr::Init throws without it.
    XRandomManager::Init();
    XTimeMgr::SP()->Init();
    XMarketMgr::Init();
    XMaterialMgr::Init();
    XWorkTaskMgr::Init();
}

// The installed hooks stay in place; the managers' state is what gets dropped.
void XEconomySetup::Reset() {
    XWorkTaskMgr::Reset();
    XMarketMgr::Reset();
    XTeacherRandomConstData::Reset();
}
