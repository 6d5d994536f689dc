#include "game/ui/small/XMaterialInfoPanelCtrl.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/config/XMaterialVo.h"
#include "game/ui/small/XSmallPanelKit.h"

XMaterialInfoPanelCtrl::XMaterialInfoPanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) {
    XMaterialInfoPanel::RegisterTemplate();
}

void XMaterialInfoPanelCtrl::showed() {
    const XMaterialVo* vo = XSmallPanelKit::ShowArg<XMaterialVo>(UserData());
    if (!vo) {
        eng::Log::Error("[ERROR] material info shown without a material");
        clickCloseUI();
        return;
    }
    XMaterialInfoPanel* view = GetView();
    view->m_NameText->SetText(vo->Name());
    view->m_DescriptionText->SetText(vo->Description());
    XSmallPanelKit::SetAtlasImage(view->m_Img, MATERIAL_ATLAS, vo->IconUrl());
}
