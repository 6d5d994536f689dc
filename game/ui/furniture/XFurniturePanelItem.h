// One row of the furniture panel: a variant of the tapped furniture's slot with its icon, name,
// description, price (prestige and gold), yields and the one button whose state the button rule
// gives (购买 / 使用 / 使用中 / 视频购买). Built by the row template "ui/50003/item"; the panel
// reuses rows across furniture types. Component; main thread only.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "game/ui/main/XUIStylePanel.h"
#include "game/userdata/rule/XRuleButtons.h"

namespace eng {
class Image;
class Text;
} // namespace eng
class XFurnitureVo;

class XFurniturePanelItem : public eng::Component {
public:
    static constexpr const char* TEMPLATE = "ui/50003/item";
    static constexpr float HEIGHT = 176.0f;
    static constexpr const char* TEXT_BUY = "购买";
    static constexpr const char* TEXT_USE = "使用";
    static constexpr const char* TEXT_USEING = "使用中";
    static constexpr const char* TEXT_VIDEO = "视频购买";
    using ClickAction = std::function<void(const XFurnitureVo* vo, XFurniturePanelItemButtonEnum state)>;

    static void RegisterTemplate();
    static eng::GameObject* Build(eng::GameObject* parent);

    void Init(const XFurnitureVo* vo);
    // Changes the button only when the value differs.
    void BuyBtnInteractable(bool value);
    void SetBtnText(XFurniturePanelItemButtonEnum state);
    void ClickBuyBtn();
    void SetClickAction(ClickAction action) { OnClickBuyBtnEvent = std::move(action); }

    const XFurnitureVo* Vo() const { return m_Vo; }
    XFurniturePanelItemButtonEnum BtnState() const { return m_BuyBtnEnum; }
    eng::Button* BuyBtn() const { return m_BuyBtn.button; }
    eng::Text* BuyBtnText() const { return m_BuyBtnText; }
    eng::Text* NameText() const { return m_NameText; }
    eng::Text* GoldText() const { return m_GoldText; }
    eng::Text* PrestigeText() const { return m_PrestigeText; }
    eng::Text* EGoldText() const { return m_EGoldText; }
    eng::Text* EPrestigeText() const { return m_EPrestigeText; }

private:
    void ApplyLook();

    eng::Text* m_NameText = nullptr;
    eng::Image* m_Icon = nullptr;
    eng::Text* m_DesText = nullptr;
    eng::Text* m_PrestigeText = nullptr;
    eng::Text* m_GoldText = nullptr;
    eng::Text* m_EPrestigeText = nullptr;
    eng::Text* m_EGoldText = nullptr;
    XUIStylePanel::ActionButton m_BuyBtn;
    eng::Text* m_BuyBtnText = nullptr;
    const XFurnitureVo* m_Vo = nullptr;
    XFurniturePanelItemButtonEnum m_BuyBtnEnum = XFurniturePanelItemButtonEnum::Buy;
    ClickAction OnClickBuyBtnEvent;
};
