/*
 * Connects each UD_ request event to the static command function that carries it out. A constant
 * table lists the pairs, while a small store records which of them the program has chosen to
 * provide, either all at once or one by one with a function of the caller's own. BindAll then
 * combines the two and subscribes the results with the event manager, so Provide and ProvideAll
 * have to be called before it to have any effect on that binding.
 */
#include "game/userdata/XCommandTable.h"

#include <array>
#include <map>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/event/XEventManager.h"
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

namespace {

// Every UD_ request and the one command that carries it out.
constexpr std::array<XCommandTable::Row, 28> ROWS = {{
    {XEvent::UD_Gold, "XGoldCMD", &XGoldCMD::Execute},
    {XEvent::UD_FurnitureUnLock, "XFurnitureUnLockCMD", &XFurnitureUnLockCMD::Execute},
    {XEvent::UD_FurnitureChange, "XFurnitureChangeCMD", &XFurnitureChangeCMD::Execute},
    {XEvent::UD_FurnitureCollectGold, "XFurnitureCollectGoldCMD", &XFurnitureCollectGoldCMD::Execute},
    {XEvent::UD_MonsterSitDesk, "XMonsterSitDeskCMD", &XMonsterSitDeskCMD::Execute},
    {XEvent::UD_MonsterLiveDesk, "XMonsterLiveDeskCMD",
     static_cast<XCommandTable::Execute>(&XMonsterLiveDeskCMD::Execute)},
    {XEvent::UD_TeacherReward, "XTeacherRewardCMD", &XTeacherRewardCMD::Execute},
    {XEvent::UD_TeacherUpgrade, "XTeacherUpgradeCMD", &XTeacherUpgradeCMD::Execute},
    {XEvent::UD_TeacherLottery, "XTeacherLotteryCMD", &XTeacherLotteryCMD::Execute},
    {XEvent::UD_TeacherLotteryConfirm, "XTeacherLotteryConfirmCMD", &XTeacherLotteryConfirmCMD::Execute},
    {XEvent::UD_CertificateBuy, "XCertificateBuyCMD", &XCertificateBuyCMD::Execute},
    {XEvent::UD_MarketBuy, "XMarketBuyCMD", &XMarketBuyCMD::Execute},
    {XEvent::UD_MarketAllRefresh, "XMarketAllRefreshCMD", &XMarketAllRefreshCMD::Execute},
    {XEvent::UD_TeacbookMerge, "XTeacbookMergeCMD", &XTeacbookMergeCMD::Execute},
    {XEvent::UD_TeacbookMergeSpeedUp, "XTeacbookMergeSpeedUpCMD", &XTeacbookMergeSpeedUpCMD::Execute},
    {XEvent::UD_TeacbookMergeResult, "XTeacbookMergeResultCMD", &XTeacbookMergeResultCMD::Execute},
    {XEvent::UD_TeacbookUpgrade, "XTeacbookUpgradeCMD", &XTeacbookUpgradeCMD::Execute},
    {XEvent::UD_WorkTaskStart, "XWorkTaskStartCMD", &XWorkTaskStartCMD::Execute},
    {XEvent::UD_WorkTaskSpeedUp, "XWorkTaskSpeedUpCMD", &XWorkTaskSpeedUpCMD::Execute},
    {XEvent::UD_WorkTaskReceive, "XWorkTaskReceiveCMD", &XWorkTaskReceiveCMD::Execute},
    {XEvent::UD_Guide, "XGuideCMD", &XGuideCMD::Execute},
    {XEvent::UD_GuideTeacherLottery, "XGuideTeacherLotteryCMD", &XGuideTeacherLotteryCMD::Execute},
    {XEvent::UD_GuideTeacherLotteryConfirm, "XGuideTeacherLotteryConfirmCMD", &XGuideTeacherLotteryConfirmCMD::Execute},
    {XEvent::UD_GuideBookCondition, "XGuideBookCondition", &XGuideBookCondition::Execute},
    {XEvent::UD_GuideGiveItem, "XGuideGiveItemCMD", &XGuideGiveItemCMD::Execute},
    {XEvent::UD_GuideGiveCertificate, "XGuideGiveCertificateCMD", &XGuideGiveCertificateCMD::Execute},
    {XEvent::UD_Education, "XEducationCMD", &XEducationCMD::Execute},
    {XEvent::UD_AdditionalReward, "XAdditionalRewardCMD", &XAdditionalRewardCMD::Execute},
}};

// Checked while compiling: a new UD_ event without a row, or an event listed twice, stops the
// build. The row count is part of the array's type, so adding a row means raising it as well.
static_assert(XCommandTable::CoversEveryRequestOnce(ROWS), "every UD_ request needs exactly one command in the table");

// What has been provided so far: a switch for the whole table, and single functions by event that
// take precedence over it.
struct Store {
    bool all = false;
    std::map<XEvent, XCommandTable::Execute> provided;
};
// The store is created on first use, so it can be called from another file's static initialiser
// whatever order those run in.
Store& S() {
    static Store s;
    return s;
}

} // namespace

std::span<const XCommandTable::Row> XCommandTable::Rows() { return ROWS; }

// Only sets the switch; nothing is subscribed until BindAll, and functions given through Provide
// still win over the table's.
void XCommandTable::ProvideAll() { S().all = true; }

// Rejects an event that is not a request by throwing before anything is stored. Providing the same
// event again replaces the earlier function.
void XCommandTable::Provide(XEvent event, Execute execute) {
    if (!IsRequest(event))
        throw std::invalid_argument(std::string("no command carries ") + XEventName(event) + ", it is no UD_ request");
    S().provided[event] = execute;
}

// Subscribes one function per table row and returns how many were bound. With nothing provided it
// returns 0; with two events provided singly it returns 2 and logs the other 26; after ProvideAll
// alone it returns 28.
int XCommandTable::BindAll() {
    int bound = 0;
    for (const Row& row : ROWS) {
        Execute fn = nullptr;
        // An entry found here decides the row even if its function is null. Providing null
        // therefore leaves that one event unbound, though ProvideAll would otherwise have supplied
        // it.
        if (auto it = S().provided.find(row.Event); it != S().provided.end()) {
            fn = it->second;
        } else if (S().all) {
            fn = row.Fn;
        }
        if (!fn) {
            // A missing command is only logged at debug level, so a program that provides just
            // some commands can still start; requests for the others get no handler from this
            // table.
            eng::Log::Debug("command {} for {} not provided", row.Command, XEventName(row.Event));
            continue;
        }
        XEventManager::AddEvent(XEventManager::XEventHandler(fn), row.Event);
        ++bound;
    }
    return bound;
}

// Forgets what was provided but does not unsubscribe handlers that an earlier BindAll gave to the
// event manager.
void XCommandTable::Reset() {
    S().all = false;
    S().provided.clear();
}
