/*
 * Fills the manager's name tables, which are searched later with the step and trigger ids of the
 * guide rows. Init and StepNames read the same list from Steps, so the content checks see the step
 * names that get registered. Init also installs the save logic, the screen controllers and the
 * hook through which the guide monster asks for a group's next step.
 */
#include "game/guide/XGuideFactroy.h"

#include <functional>
#include <memory>
#include <utility>

#include "framework/ui/VLUIMananger.h"
#include "framework/ui/VLUIVo.h"
#include "game/guide/XBookSteps.h"
#include "game/guide/XCardSteps.h"
#include "game/guide/XDialogSteps.h"
#include "game/guide/XGiftSteps.h"
#include "game/guide/XGuideManager.h"
#include "game/guide/XGuideMaskPanelCtrl.h"
#include "game/guide/XGuideMaskSteps.h"
#include "game/guide/XGuidePanelCtrl.h"
#include "game/guide/XGuideSaveLogic.h"
#include "game/guide/XGuideStepKit.h"
#include "game/guide/XGuideTrigger.h"
#include "game/guide/XMonsterSteps.h"
#include "game/guide/XRoomSteps.h"
#include "game/room/monster/XGuideMonster.h"
#include "game/ui/XUIDefine.h"

namespace {
using StepRow = std::pair<const char*, XGuideManager::StepCreator>;

// A name has to match the step id in the guide table character for character. If a name were
// listed twice, the later creator would win, since registration overwrites.
const std::vector<StepRow>& Steps() {
    static const std::vector<StepRow> rows = {
        {"XDialogOpen", &XDialogOpen::Create},
        {"XDialogTxt", &XDialogTxt::Create},
        {"XDialogClose", &XDialogClose::Create},
        {"XDialogImClose", &XDialogImClose::Create},
        {"XGuideMask", &XGuideMask::Create},
        {"XGuideMaskB", &XGuideMaskB::Create},
        {"XGuideMaskPenetrate", &XGuideMaskPenetrate::Create},
        {"XMainStepA", &XMainStepA::Create},
        {"XDeskStep", &XDeskStep::Create},
        {"XOfficeDeskStep", &XOfficeDeskStep::Create},
        {"XFurnitureStep", &XFurnitureStep::Create},
        {"XRoomChange", &XRoomChange::Create},
        {"XStopMonster", &XStopMonster::Create},
        {"XRefreshMonster", &XRefreshMonster::Create},
        {"XTouchMonster", &XTouchMonster::Create},
        {"XMonsterTime", &XMonsterTime::Create},
        {"XTouchGold", &XTouchGold::Create},
        {"XCardStepA", &XCardStepA::Create},
        {"XCardStepB", &XCardStepB::Create},
        {"XCardStepC", &XCardStepC::Create},
        {"XCardStepD", &XCardStepD::Create},
        {"XCardStepE", &XCardStepE::Create},
        {"XBookCondition", &XBookCondition::Create},
        {"XBookStepA", &XBookStepA::Create},
        {"XBookStepB", &XBookStepB::Create},
        {"XBookStepC", &XBookStepC::Create},
        {"XBookStepD", &XBookStepD::Create},
        {"XGiveItem", &XGiveItem::Create},
        {"XGiveCertificate", &XGiveCertificate::Create},
    };
    return rows;
}

template <typename TCtrl> void RegisterScreen(int32_t id) {
    // A controller already registered under the id is kept, so another call does not replace it.
    VLUIMananger* ui = VLUIMananger::SP();
    if (!ui->GetUICtrl(id)) ui->RegisterUICtrl(id, std::make_shared<TCtrl>(VLUIVo::Create(id, false)));
}
} // namespace

void XGuideFactroy::Init() {
    XGuideStepKit::ResetBan();
    XGuideManager* mgr = XGuideManager::SP();
    mgr->Init(std::make_unique<XGuideDataSave>());
    // The trigger gets a raw pointer to the item that will own it; the item destroys its trigger
    // before it goes, so the pointer stays valid for the trigger's life.
    mgr->RegisterGuideTrigger("GameStart", [](XGuideItem* item) { return std::make_unique<XGameTrigger>(item); });
    mgr->RegisterGuideTrigger("UITrigger", [](XGuideItem* item) { return std::make_unique<XUITrigger>(item); });
    for (const auto& [name, create] : Steps()) mgr->RegisterGuideStep(name, create);
    RegisterScreen<XGuidePanelCtrl>(XUIDefine::GuidePanel);
    RegisterScreen<XGuideMaskPanelCtrl>(XUIDefine::GuideMaskPanel);
    // The hook captures nothing: it looks the manager up on each call and does nothing when there
    // is none.
    XGuideMonster::SetNextGuideStepHook([](int group) {
        if (XGuideManager::Exists()) XGuideManager::SP()->NextGuideStep(group);
    });
}

std::vector<std::string> XGuideFactroy::StepNames() {
    std::vector<std::string> names;
    for (const auto& row : Steps()) names.emplace_back(row.first);
    return names;
}

// Init does not read this list, so a trigger registered there has to be added here by hand as
// well.
std::vector<std::string> XGuideFactroy::TriggerNames() { return {"GameStart", "UITrigger"}; }
