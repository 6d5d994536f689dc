#include "game/userdata/XCommandTable.h"

#include <map>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/event/XEventManager.h"

namespace {
struct Store {
    std::map<std::string, XCommandTable::Execute> provided;
};
Store& S() {
    static Store s;
    return s;
}
} // namespace

const std::vector<XCommandTable::Row>& XCommandTable::Rows() {
    static const std::vector<Row> rows = {
        {XEvent::UD_Gold, "XGoldCMD"},
        {XEvent::UD_FurnitureUnLock, "XFurnitureUnLockCMD"},
        {XEvent::UD_FurnitureChange, "XFurnitureChangeCMD"},
        {XEvent::UD_FurnitureCollectGold, "XFurnitureCollectGoldCMD"},
        {XEvent::UD_MonsterSitDesk, "XMonsterSitDeskCMD"},
        {XEvent::UD_MonsterLiveDesk, "XMonsterLiveDeskCMD"},
        {XEvent::UD_TeacherReward, "XTeacherRewardCMD"},
        {XEvent::UD_TeacherUpgrade, "XTeacherUpgradeCMD"},
        {XEvent::UD_TeacherLottery, "XTeacherLotteryCMD"},
        {XEvent::UD_TeacherLotteryConfirm, "XTeacherLotteryConfirmCMD"},
        {XEvent::UD_CertificateBuy, "XCertificateBuyCMD"},
        {XEvent::UD_MarketBuy, "XMarketBuyCMD"},
        {XEvent::UD_MarketAllRefresh, "XMarketAllRefreshCMD"},
        {XEvent::UD_TeacbookMerge, "XTeacbookMergeCMD"},
        {XEvent::UD_TeacbookMergeSpeedUp, "XTeacbookMergeSpeedUpCMD"},
        {XEvent::UD_TeacbookMergeResult, "XTeacbookMergeResultCMD"},
        {XEvent::UD_TeacbookUpgrade, "XTeacbookUpgradeCMD"},
        {XEvent::UD_WorkTaskStart, "XWorkTaskStartCMD"},
        {XEvent::UD_WorkTaskSpeedUp, "XWorkTaskSpeedUpCMD"},
        {XEvent::UD_WorkTaskReceive, "XWorkTaskReceiveCMD"},
        {XEvent::UD_Guide, "XGuideCMD"},
        {XEvent::UD_GuideTeacherLottery, "XGuideTeacherLotteryCMD"},
        {XEvent::UD_GuideTeacherLotteryConfirm, "XGuideTeacherLotteryConfirmCMD"},
        {XEvent::UD_GuideBookCondition, "XGuideBookCondition"},
        {XEvent::UD_GuideGiveItem, "XGuideGiveItemCMD"},
        {XEvent::UD_GuideGiveCertificate, "XGuideGiveCertificateCMD"},
        {XEvent::UD_Education, "XEducationCMD"},
        {XEvent::UD_AdditionalReward, "XAdditionalRewardCMD"},
    };
    return rows;
}

void XCommandTable::Provide(const std::string& commandName, Execute execute) {
    bool known = false;
    for (const Row& row : Rows()) known = known || commandName == row.Command;
    if (!known) throw std::invalid_argument("no UD_ event is bound to a command named " + commandName);
    S().provided[commandName] = execute;
}

int XCommandTable::BindAll() {
    int bound = 0;
    for (const Row& row : Rows()) {
        auto it = S().provided.find(row.Command);
        if (it == S().provided.end() || !it->second) {
            eng::Log::Debug("no command {} for {} yet", row.Command, XEventName(row.Event));
            continue;
        }
        XEventManager::AddEvent(XEventManager::XEventHandler(it->second), row.Event);
        ++bound;
    }
    return bound;
}

void XCommandTable::Reset() { S().provided.clear(); }
