#include "game/userdata/rule/XEconomySetup.h"

#include <string>

#include "game/config/XTeacherVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/userdata/XCommandTable.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/cmd/XAdditionalRewardCMD.h"
#include "game/userdata/cmd/XCertificateBuyCMD.h"
#include "game/userdata/cmd/XEducationCMD.h"
#include "game/userdata/cmd/XFurnitureChangeCMD.h"
#include "game/userdata/cmd/XFurnitureCollectGoldCMD.h"
#include "game/userdata/cmd/XFurnitureUnLockCMD.h"
#include "game/userdata/cmd/XGoldCMD.h"
#include "game/userdata/cmd/XGuideBookCondition.h"
#include "game/userdata/cmd/XGuideCMD.h"
#include "game/userdata/cmd/XGuideGiveCertificateCMD.h"
#include "game/userdata/cmd/XGuideGiveItemCMD.h"
#include "game/userdata/cmd/XGuideTeacherLotteryCMD.h"
#include "game/userdata/cmd/XGuideTeacherLotteryConfirmCMD.h"
#include "game/userdata/cmd/XMarketAllRefreshCMD.h"
#include "game/userdata/cmd/XMarketBuyCMD.h"
#include "game/userdata/cmd/XMonsterLiveDeskCMD.h"
#include "game/userdata/cmd/XMonsterSitDeskCMD.h"
#include "game/userdata/cmd/XTeacbookMergeCMD.h"
#include "game/userdata/cmd/XTeacbookMergeResultCMD.h"
#include "game/userdata/cmd/XTeacbookMergeSpeedUpCMD.h"
#include "game/userdata/cmd/XTeacbookUpgradeCMD.h"
#include "game/userdata/cmd/XTeacherLotteryCMD.h"
#include "game/userdata/cmd/XTeacherLotteryConfirmCMD.h"
#include "game/userdata/cmd/XTeacherRewardCMD.h"
#include "game/userdata/cmd/XTeacherUpgradeCMD.h"
#include "game/userdata/cmd/XWorkTaskReceiveCMD.h"
#include "game/userdata/cmd/XWorkTaskSpeedUpCMD.h"
#include "game/userdata/cmd/XWorkTaskStartCMD.h"
#include "game/userdata/rule/XCalculateMonster.h"
#include "game/userdata/rule/XMarketMgr.h"
#include "game/userdata/rule/XMaterialMgr.h"
#include "game/userdata/rule/XRandomManager.h"
#include "game/userdata/rule/XTeacherRandomConstData.h"
#include "game/userdata/rule/XWorkTaskMgr.h"
#include "game/userdata/time/XTimeManager.h"
#include "game/userdata/time/XTimeMgr.h"

void XEconomySetup::Install() {
    XCommandTable::Provide("XGoldCMD", &XGoldCMD::Execute);
    XCommandTable::Provide("XFurnitureUnLockCMD", &XFurnitureUnLockCMD::Execute);
    XCommandTable::Provide("XFurnitureChangeCMD", &XFurnitureChangeCMD::Execute);
    XCommandTable::Provide("XFurnitureCollectGoldCMD", &XFurnitureCollectGoldCMD::Execute);
    XCommandTable::Provide("XCertificateBuyCMD", &XCertificateBuyCMD::Execute);
    XCommandTable::Provide("XMarketBuyCMD", &XMarketBuyCMD::Execute);
    XCommandTable::Provide("XMarketAllRefreshCMD", &XMarketAllRefreshCMD::Execute);
    XCommandTable::Provide("XWorkTaskStartCMD", &XWorkTaskStartCMD::Execute);
    XCommandTable::Provide("XWorkTaskSpeedUpCMD", &XWorkTaskSpeedUpCMD::Execute);
    XCommandTable::Provide("XWorkTaskReceiveCMD", &XWorkTaskReceiveCMD::Execute);
    XCommandTable::Provide("XGuideCMD", &XGuideCMD::Execute);
    XCommandTable::Provide("XGuideGiveItemCMD", &XGuideGiveItemCMD::Execute);
    XCommandTable::Provide("XGuideGiveCertificateCMD", &XGuideGiveCertificateCMD::Execute);
    XCommandTable::Provide("XMonsterSitDeskCMD", &XMonsterSitDeskCMD::Execute);
    XCommandTable::Provide("XMonsterLiveDeskCMD", static_cast<XCommandTable::Execute>(&XMonsterLiveDeskCMD::Execute));
    XCommandTable::Provide("XTeacherLotteryCMD", &XTeacherLotteryCMD::Execute);
    XCommandTable::Provide("XTeacherLotteryConfirmCMD", &XTeacherLotteryConfirmCMD::Execute);
    XCommandTable::Provide("XGuideTeacherLotteryCMD", &XGuideTeacherLotteryCMD::Execute);
    XCommandTable::Provide("XGuideTeacherLotteryConfirmCMD", &XGuideTeacherLotteryConfirmCMD::Execute);
    XCommandTable::Provide("XTeacherRewardCMD", &XTeacherRewardCMD::Execute);
    XCommandTable::Provide("XTeacherUpgradeCMD", &XTeacherUpgradeCMD::Execute);
    XCommandTable::Provide("XTeacbookMergeCMD", &XTeacbookMergeCMD::Execute);
    XCommandTable::Provide("XTeacbookMergeSpeedUpCMD", &XTeacbookMergeSpeedUpCMD::Execute);
    XCommandTable::Provide("XTeacbookMergeResultCMD", &XTeacbookMergeResultCMD::Execute);
    XCommandTable::Provide("XTeacbookUpgradeCMD", &XTeacbookUpgradeCMD::Execute);
    XCommandTable::Provide("XGuideBookCondition", &XGuideBookCondition::Execute);
    XCommandTable::Provide("XEducationCMD", &XEducationCMD::Execute);
    XCommandTable::Provide("XAdditionalRewardCMD", &XAdditionalRewardCMD::Execute);
    XUserDataHooks::ServerNow = [] { return XTimeManager::CurTime(); };
    XUserDataHooks::DrawMarketMaterial = [] { return XMarketMgr::RandomMaterial(); };
    XUserDataHooks::DrawFirstTaskWorks = [] { return XWorkTaskMgr::CreateFirstTaskWorks(); };
    XUserDataHooks::TeacherWeights = [] {
        std::vector<XTeacherWeightRow> rows;
        for (const auto& [id, vo] : XTeacherVoCfgMgr::SP()->ItemTable())
            rows.push_back({id, vo->Level(), vo->Weight()});
        return rows;
    };
    XUserDataHooks::BuildTeacherLottery = [](const XRandomTeacherPo& po) { XTeacherRandomConstData::Build(po); };
    XUserDataHooks::LotteryTeacherID = [](int32_t level) { return XTeacherRandomConstData::LotteryTeacherID(level); };
    XUserDataHooks::StartRuleManagers = [] { StartRuleManagers(); };
    XUserDataHooks::CalculateOfflineMonsters = [] { XCalculateMonster::Execute(); };
    XUserDataHooks::RunClockTick = [] { XTimeMgr::SP()->OfflineCalculate(); };
}

void XEconomySetup::StartRuleManagers() {
    XRandomManager::Init();
    XTimeMgr::SP()->Init();
    XMarketMgr::Init();
    XMaterialMgr::Init();
    XWorkTaskMgr::Init();
}

void XEconomySetup::Reset() {
    XWorkTaskMgr::Reset();
    XTeacherRandomConstData::Reset();
}
