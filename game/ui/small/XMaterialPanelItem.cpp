/*
 * Builds the cell of the material list and fills it whenever an entry is bound to it. The template
 * builder creates the pill with its button, a blank icon and two empty labels. OnMessage then
 * takes the entry out of the content message, keeps it in m_Vo and writes icon, name and quantity.
 * Click reads the same m_Vo, so it opens the info of whichever entry was bound last.
 */
#include "game/ui/small/XMaterialPanelItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/event/VLEventManager.h"
#include "framework/ui/VLUIEvent.h"
#include "game/audio/XButtonAudio.h"
#include "game/config/XMaterialVo.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/small/XMaterialPanelItemVo.h"
#include "game/ui/small/XSmallPanelKit.h"
#include "game/ui/widget/XLoopScrollDataSource.h"

void XMaterialPanelItem::RegisterTemplate() {
    if (eng::Prefabs::Has(TEMPLATE)) return;
    eng::Prefabs::Register(TEMPLATE, [](eng::GameObject* parent) {
        auto* go = XUIStyle::Node(parent, "MaterialCell", {0.5f, 1}, {500, HEIGHT});
        auto* cell = go->AddComponent<XMaterialPanelItem>();
        auto* face = XUIStyle::AddImage(go, XUIStyle::PillSprite());
        cell->m_Button = go->AddComponent<eng::Button>();
        cell->m_Button->targetGraphic = face;
        go->AddComponent<XButtonAudio>();
        // The listener captures a Ref and tests it, so a click that finds the cell gone does
        // nothing.
        cell->m_Button->AddListener([ref = eng::Ref<XMaterialPanelItem>(cell)] {
            if (ref) ref->Click();
        });
        cell->m_Img = XUIStyle::AddImage(XUIStyle::Node(go, "Img", {0, 0.5f}, {96, 96}, {20, 0}), nullptr,
                                         eng::ImageType::Simple);
        cell->m_Img->preserveAspect = true;
        // The icon and both labels take no pointer hits, which leaves the pill as the click
        // surface.
        cell->m_Img->raycastTarget = false;
        cell->m_NameTxt = XUIStyle::AddLabel(XUIStyle::Node(go, "Name", {0, 0.5f}, {240, 48}, {132, 0}), "", 28,
                                             XUIStyle::BODY, eng::TextAnchor::MiddleLeft, true);
        cell->m_NameTxt->raycastTarget = false;
        cell->m_NumTxt = XUIStyle::AddLabel(XUIStyle::Node(go, "Num", {1, 0.5f}, {120, 48}, {-24, 0}), "", 30,
                                            XUIStyle::BODY, eng::TextAnchor::MiddleRight, true);
        cell->m_NumTxt->raycastTarget = false;
        return go;
    });
}

void XMaterialPanelItem::OnMessage(const std::string& name, const std::any& arg) {
    if (name != XLoopScrollDataSource<XMaterialPanelItemVo, int32_t>::CELL_CONTENT) return;
    // The pointer form of any_cast gives null for another type instead of throwing. A wrong type,
    // a null entry or an entry without a row leaves the cell with its previous content.
    const auto* vo = std::any_cast<std::shared_ptr<XMaterialPanelItemVo>>(&arg);
    if (!vo || !*vo || !(*vo)->MaterialVo) return;
    m_Vo = *vo;
    XSmallPanelKit::SetAtlasImage(m_Img, MATERIAL_ATLAS, m_Vo->MaterialVo->IconUrl());
    m_NameTxt->SetText(m_Vo->MaterialVo->Name());
    m_NumTxt->SetText("×" + std::to_string(m_Vo->Quantity));
}

void XMaterialPanelItem::Click() {
    // A cell that has not been bound yet ignores the click. The info panel gets the row, not the
    // quantity.
    if (m_Vo && m_Vo->MaterialVo)
        VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIShow,
                                           VLArgs::Of(XUIDefine::MaterialInfoPanel, m_Vo->MaterialVo));
}
