/*
 * Turns the help id passed with the show into a row of the help table and gives its text to the
 * view.
 */
#include "game/ui/small/XHelperPanelCtrl.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"

#include <exception>

#include "engine/core/Error.h"
#include "game/config/XHelperVoCfgMgr.h"

namespace {
const bool s_Tour = XScreenTour::Register(XUIDefine::HelperPanel, "help",
                                          [] { XScreenTour::Show(XUIDefine::HelperPanel, int32_t(1)); });
} // namespace

XHelperPanelCtrl::XHelperPanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) { XHelperPanel::RegisterTemplate(); }

void XHelperPanelCtrl::showed() {
    int32_t id = 0;
    // No arguments, an empty list and a first argument that cannot be read as an integer all end
    // as id 0, which is looked up like any other.
    if (const VLArgs* args = UserData(); args && args->Size() > 0) {
        try {
            id = args->GetInt(0);
        } catch (const std::exception&) {
            id = 0;
        }
    }
    const XHelperVo* vo = XHelperVoCfgMgr::SP()->GetConfig(id);
    if (!vo) eng::ErrorLog("help panel: help text {} is not in the help table", id);
    // Text is set even for an unknown id, so the help of an earlier show cannot stay on screen.
    GetView()->SetText(vo ? vo->Tip() : "暂无帮助内容");
}
