/*
 * Binds screen ids to controller classes in one table and creates every listed controller at
 * start-up, handing each to the UI manager under its id. The same table answers which ids are
 * registered, so the two cannot drift apart. Ids without a row go to a fallback that logs the
 * request and raises a toast through the game event bus.
 */
#include "game/ui/XUIDefine.h"

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "framework/ui/VLUIBaseCtrl.h"
#include "framework/ui/VLUIMananger.h"
#include "framework/ui/VLUIVo.h"
#include "game/event/XEventManager.h"
#include "game/ui/alert/XAlertUICtrl.h"
#include "game/ui/furniture/XFurniturePanelCtrl.h"
#include "game/ui/illustration/XIllustrationPanelCtrl.h"
#include "game/ui/info/XTeacbookInfoPanelCtrl.h"
#include "game/ui/info/XTeacherInfoPanelCtrl.h"
#include "game/ui/main/XGameUICtrl.h"
#include "game/ui/neterror/XNetErrorPanelCtrl.h"
#include "game/ui/recruitment/XRecruitmentDrawCardCtrl.h"
#include "game/ui/recruitment/XRecruitmentPanelCtrl.h"
#include "game/ui/renovate/XRoomRenovateUICtrl.h"
#include "game/ui/small/XCertificatePanelCtrl.h"
#include "game/ui/small/XCupPanelCtrl.h"
#include "game/ui/small/XEducationPanelCtrl.h"
#include "game/ui/small/XHelperPanelCtrl.h"
#include "game/ui/small/XMaterialInfoPanelCtrl.h"
#include "game/ui/small/XMaterialPanelCtrl.h"
#include "game/ui/small/XMonsterInfoPanelCtrl.h"
#include "game/ui/small/XOfflineIncomePanelCtrl.h"
#include "game/ui/small/XRewardPanelCtrl.h"
#include "game/ui/small/XSchoolLevelPanelCtrl.h"
#include "game/ui/small/XSetupPanelCtrl.h"
#include "game/ui/small/XTokenInfoPanelCtrl.h"
#include "game/ui/small/XTokenPopPanelCtrl.h"
#include "game/ui/video/XRewardedVideoPanelCtrl.h"

namespace {

using Creator = std::function<std::shared_ptr<VLUIBaseCtrl>(const VLUIVo&)>;

// Hides a concrete controller class behind the common creator signature. The class must derive
// from VLUIBaseCtrl and be constructible from a VLUIVo. Nothing is constructed until the creator
// is called, so building the table creates no controllers.
template <typename TCtrl> Creator Make() {
    return [](const VLUIVo& vo) { return std::make_shared<TCtrl>(vo); };
}

// One row per built screen, ascending by id. Each screen adds its row when it is written.
const std::vector<std::pair<int32_t, Creator>>& Rows() {
    // Built on the first call and kept for the rest of the run. Nothing sorts the rows: their
    // written order is the order of registration and of the reported ids, so a new row belongs at
    // the place of its id. An id that has a constant but no row here, such as TeachingPanel
    // (50015) or WorkPanel (50017), gets no controller.
    static const std::vector<std::pair<int32_t, Creator>> rows = {
        {XUIDefine::GameUI, Make<XGameUICtrl>()},
        {XUIDefine::RoomRenovateUI, Make<XRoomRenovateUICtrl>()},
        {XUIDefine::FurniturePanel, Make<XFurniturePanelCtrl>()},
        {XUIDefine::IllustrationPanel, Make<XIllustrationPanelCtrl>()},
        {XUIDefine::MonsterInfoPanel, Make<XMonsterInfoPanelCtrl>()},
        {XUIDefine::TeacherInfoPanel, Make<XTeacherInfoPanelCtrl>()},
        {XUIDefine::TokenInfoPanel, Make<XTokenInfoPanelCtrl>()},
        {XUIDefine::MaterialPanel, Make<XMaterialPanelCtrl>()},
        {XUIDefine::MaterialInfoPanel, Make<XMaterialInfoPanelCtrl>()},
        {XUIDefine::SetupPanel, Make<XSetupPanelCtrl>()},
        {XUIDefine::RecruitmentPanel, Make<XRecruitmentPanelCtrl>()},
        {XUIDefine::RecruitmentDrawCard, Make<XRecruitmentDrawCardCtrl>()},
        {XUIDefine::CertificatePanel, Make<XCertificatePanelCtrl>()},
        {XUIDefine::AlertUI, Make<XAlertUICtrl>()},
        {XUIDefine::TeacbookInfoPanel, Make<XTeacbookInfoPanelCtrl>()},
        {XUIDefine::OfflineIncomePanel, Make<XOfflineIncomePanelCtrl>()},
        {XUIDefine::TokenPopPanel, Make<XTokenPopPanelCtrl>()},
        {XUIDefine::EducationPanel, Make<XEducationPanelCtrl>()},
        {XUIDefine::NetErrorPanel, Make<XNetErrorPanelCtrl>()},
        {XUIDefine::HelperPanel, Make<XHelperPanelCtrl>()},
        {XUIDefine::CupPanel, Make<XCupPanelCtrl>()},
        {XUIDefine::SchoolLevelPanel, Make<XSchoolLevelPanelCtrl>()},
        {XUIDefine::RewardedVideoPanel, Make<XRewardedVideoPanelCtrl>()},
        {XUIDefine::RewardPanel, Make<XRewardPanelCtrl>()},
    };
    return rows;
}

} // namespace

void XUIDefine::Init() {
    auto* mgr = VLUIMananger::SP();
    // The id in the descriptor and the key of the registration come from the same row. Creating a
    // controller can have side effects: the toast controller's constructor registers the toast
    // templates.
    for (const auto& [id, create] : Rows()) mgr->RegisterUICtrl(id, create(VLUIVo::Create(id, false)));
    // A tap that asks for a screen not built yet (a room piece opening its panel) says so.
    mgr->SetMissingScreenHandler([](int32_t id) {
        // Logged so that a run can be checked for screens a player could not open.
        eng::Log::Warn("screen {} is not built: {}", id, COMING_SOON);
        // The toast travels over the event bus, so before the bus exists only the log line
        // remains. The text is wrapped in a std::string because the toast controller reads
        // argument 0 as a string.
        if (XEventManager::IsInitialised())
            XEventManager::SendEvent(XEvent::AlertPop, VLArgs::Of(std::string(COMING_SOON)));
    });
}

// Reads the table and not the manager, so the answer is the same before and after Init. The caller
// gets its own copy.
std::vector<int32_t> XUIDefine::RegisteredIDs() {
    std::vector<int32_t> ids;
    for (const auto& row : Rows()) ids.push_back(row.first);
    return ids;
}
