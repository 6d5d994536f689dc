#include "game/ui/XUIDefine.h"

#include <functional>
#include <memory>
#include <utility>

#include "framework/ui/VLUIBaseCtrl.h"
#include "framework/ui/VLUIMananger.h"
#include "framework/ui/VLUIVo.h"
#include "game/event/XEventManager.h"
#include "game/ui/alert/XAlertUICtrl.h"
#include "game/ui/bookrd/XBookRDPanelCtrl.h"
#include "game/ui/furniture/XFurniturePanelCtrl.h"
#include "game/ui/main/XGameUICtrl.h"
#include "game/ui/neterror/XNetErrorPanelCtrl.h"
#include "game/ui/renovate/XRoomRenovateUICtrl.h"
#include "game/ui/teaching/XTeachingPanelCtrl.h"
#include "game/ui/video/XRewardedVideoPanelCtrl.h"
#include "game/ui/work/XWorkPanelCtrl.h"

namespace {

using Creator = std::function<std::shared_ptr<VLUIBaseCtrl>(const VLUIVo&)>;

template <typename TCtrl> Creator Make() {
    return [](const VLUIVo& vo) { return std::make_shared<TCtrl>(vo); };
}

// One row per built screen, ascending by id. Each screen adds its row when it is written.
const std::vector<std::pair<int32_t, Creator>>& Rows() {
    static const std::vector<std::pair<int32_t, Creator>> rows = {
        {XUIDefine::GameUI, Make<XGameUICtrl>()},
        {XUIDefine::RoomRenovateUI, Make<XRoomRenovateUICtrl>()},
        {XUIDefine::FurniturePanel, Make<XFurniturePanelCtrl>()},
        {XUIDefine::AlertUI, Make<XAlertUICtrl>()},
        {XUIDefine::TeachingPanel, Make<XTeachingPanelCtrl>()},
        {XUIDefine::WorkPanel, Make<XWorkPanelCtrl>()},
        {XUIDefine::NetErrorPanel, Make<XNetErrorPanelCtrl>()},
        {XUIDefine::BookRDPanel, Make<XBookRDPanelCtrl>()},
        {XUIDefine::RewardedVideoPanel, Make<XRewardedVideoPanelCtrl>()},
    };
    return rows;
}

} // namespace

void XUIDefine::Init() {
    auto* mgr = VLUIMananger::SP();
    for (const auto& [id, create] : Rows()) mgr->RegisterUICtrl(id, create(VLUIVo::Create(id, false)));
    // A tap that asks for a screen not built yet (a room piece opening its panel) says so.
    mgr->SetMissingScreenHandler([](int32_t) {
        if (XEventManager::IsInitialised())
            XEventManager::SendEvent(XEvent::AlertPop, VLArgs::Of(std::string(COMING_SOON)));
    });
}

std::vector<int32_t> XUIDefine::RegisteredIDs() {
    std::vector<int32_t> ids;
    for (const auto& row : Rows()) ids.push_back(row.first);
    return ids;
}
