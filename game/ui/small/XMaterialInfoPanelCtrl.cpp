/*
 * Fills the details panel from the material row that the caller passes with the show, and closes
 * it again when there is none.
 */
#include "game/ui/small/XMaterialInfoPanelCtrl.h"
#include "game/config/XMaterialVoCfgMgr.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"

#include "engine/core/Error.h"
#include "engine/ui/Text.h"
#include "game/config/XMaterialVo.h"
#include "game/ui/small/XSmallPanelKit.h"

namespace {
const bool s_Tour = XScreenTour::Register(XUIDefine::MaterialInfoPanel, "material-info", [] {
    const auto& materials = XMaterialVoCfgMgr::SP()->ItemTable();
    // The first row of the table serves as the sample; with an empty table this step shows
    // nothing.
    if (!materials.empty()) XScreenTour::Show(XUIDefine::MaterialInfoPanel, materials.begin()->second);
});
} // namespace

XMaterialInfoPanelCtrl::XMaterialInfoPanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) {
    XMaterialInfoPanel::RegisterTemplate();
}

void XMaterialInfoPanelCtrl::showed() {
    const XMaterialVo* vo = XSmallPanelKit::ShowArg<XMaterialVo>(UserData());
    if (!vo) {
        eng::ErrorLog("material info shown without a material");
        // Returning without closing would leave a blank panel or the previous material on screen.
        clickCloseUI();
        return;
    }
    XMaterialInfoPanel* view = GetView();
    view->m_NameText->SetText(vo->Name());
    view->m_DescriptionText->SetText(vo->Description());
    // The row names just the icon, so the atlas it is taken from is fixed here for all materials.
    XSmallPanelKit::SetAtlasImage(view->m_Img, MATERIAL_ATLAS, vo->IconUrl());
}
