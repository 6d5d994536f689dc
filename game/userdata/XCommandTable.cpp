#include "game/userdata/XCommandTable.h"

#include <map>

#include "engine/core/Log.h"

namespace {
struct Store {
    std::map<std::string, XCommandTable::Execute> provided;
    XCommandTable::Binder binder;
};
Store& S() {
    static Store s;
    return s;
}
} // namespace

const std::vector<XCommandTable::Row>& XCommandTable::Rows() {
    static const std::vector<Row> rows = {
        {"UD_Gold", "XGoldCMD"},
        {"UD_FurnitureUnLock", "XFurnitureUnLockCMD"},
        {"UD_FurnitureChange", "XFurnitureChangeCMD"},
        {"UD_FurnitureCollectGold", "XFurnitureCollectGoldCMD"},
        {"UD_MonsterSitDesk", "XMonsterSitDeskCMD"},
        {"UD_MonsterLiveDesk", "XMonsterLiveDeskCMD"},
        {"UD_TeacherReward", "XTeacherRewardCMD"},
        {"UD_TeacherUpgrade", "XTeacherUpgradeCMD"},
        {"UD_TeacherLottery", "XTeacherLotteryCMD"},
        {"UD_TeacherLotteryConfirm", "XTeacherLotteryConfirmCMD"},
        {"UD_CertificateBuy", "XCertificateBuyCMD"},
        {"UD_MarketBuy", "XMarketBuyCMD"},
        {"UD_MarketAllRefresh", "XMarketAllRefreshCMD"},
        {"UD_TeacbookMerge", "XTeacbookMergeCMD"},
        {"UD_TeacbookMergeSpeedUp", "XTeacbookMergeSpeedUpCMD"},
        {"UD_TeacbookMergeResult", "XTeacbookMergeResultCMD"},
        {"UD_TeacbookUpgrade", "XTeacbookUpgradeCMD"},
        {"UD_WorkTaskStart", "XWorkTaskStartCMD"},
        {"UD_WorkTaskSpeedUp", "XWorkTaskSpeedUpCMD"},
        {"UD_WorkTaskReceive", "XWorkTaskReceiveCMD"},
        {"UD_Guide", "XGuideCMD"},
        {"UD_GuideTeacherLottery", "XGuideTeacherLotteryCMD"},
        {"UD_GuideTeacherLotteryConfirm", "XGuideTeacherLotteryConfirmCMD"},
        {"UD_GuideBookCondition", "XGuideBookCondition"},
        {"UD_GuideGiveItem", "XGuideGiveItemCMD"},
        {"UD_GuideGiveCertificate", "XGuideGiveCertificateCMD"},
        {"UD_Education", "XEducationCMD"},
        {"UD_AdditionalReward", "XAdditionalRewardCMD"},
    };
    return rows;
}

void XCommandTable::Provide(const std::string& commandName, Execute execute) { S().provided[commandName] = execute; }

void XCommandTable::SetBinder(Binder binder) { S().binder = std::move(binder); }

int XCommandTable::BindAll() {
    int bound = 0;
    for (const Row& row : Rows()) {
        auto it = S().provided.find(row.Command);
        if (it == S().provided.end() || !it->second) {
            eng::Log::Debug("no command {} for {} yet", row.Command, row.Event);
            continue;
        }
        if (!S().binder) {
            eng::Log::Warn("commands are provided but no game bus binds them");
            return bound;
        }
        S().binder(row.Event, it->second);
        ++bound;
    }
    return bound;
}

void XCommandTable::Reset() {
    S().provided.clear();
    S().binder = nullptr;
}
