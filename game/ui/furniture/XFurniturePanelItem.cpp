/*
 * Builds one row of the furniture list and shows a piece's texts, price, yields and button state.
 * Build lays out the nodes once; Init can then run any number of times with different entries,
 * which is what lets the controller reuse rows. The button has two separate properties, the state
 * that says what a press means and the flag that says whether it can be pressed, and ApplyLook
 * derives the face from both. A press is passed to the controller with the current entry and
 * state.
 */
#include "game/ui/furniture/XFurniturePanelItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utility/VLUtility.h"
#include "game/config/XAtlasDefine.h"
#include "game/config/XAtlasManager.h"
#include "game/config/XFurnitureVo.h"
#include "game/ui/main/XUIStyle.h"
#include "game/userdata/rule/XRuleBase.h"

using eng::Color;
using eng::GameObject;

namespace {
// The same width as the panel's scroll view, so a row fills it from side to side.
constexpr float ROW_W = XUIStylePanel::PANEL_W - 2 * XUIStylePanel::PAD;
constexpr float BTN_W = 150;
} // namespace

void XFurniturePanelItem::RegisterTemplate() {
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XFurniturePanelItem::Build);
}

GameObject* XFurniturePanelItem::Build(GameObject* parent) {
    auto* row = XUIStyle::Node(parent, "XFurniturePanelItem", {0.5f, 1}, {ROW_W, HEIGHT});
    auto* item = row->AddComponent<XFurniturePanelItem>();
    // The row's frame takes taps (so they stay in the list) but only the buy button reacts.
    auto cell = XUIStylePanel::ListCell(row, "Frame", {ROW_W, HEIGHT}, 0);
    cell.button->targetGraphic = nullptr;
    cell.button->interactable = false;
    // The list cell brings its own icon and name; they are switched off because the row builds
    // larger ones of its own below.
    cell.icon->GetGameObject()->SetActive(false);
    cell.name->GetGameObject()->SetActive(false);

    auto* iconBox = XUIStyle::Node(row, "IconBox", {0, 0.5f}, {120, 120}, {14, 0});
    XUIStyle::AddImage(iconBox, XUIStyle::PillSprite())->raycastTarget = false;
    item->m_Icon = XUIStyle::AddIcon(iconBox, "❓", 96);

    // The icon box starts at 14 and is 120 wide, so with another gap of 14 the text begins at 148.
    const float textX = 14 + 120 + 14;
    const float textW = ROW_W - textX - 14;
    auto* name = XUIStyle::Node(row, "Name", {0, 1}, {textW, 36}, {textX, -10});
    item->m_NameText = XUIStyle::AddLabel(name, "", 28, XUIStyle::BODY, eng::TextAnchor::MiddleLeft, true);
    // The name starts 10 below the top and is 36 high, so the description begins right under it at
    // 46.
    auto* des = XUIStyle::Node(row, "Des", {0, 1}, {textW, 50}, {textX, -46});
    item->m_DesText = XUIStyle::AddLabel(des, "", 20, Color::Hex(0x7A5A40), eng::TextAnchor::UpperLeft);

    // Price (what it takes) over yields (what it adds), each an icon and a one-line number.
    const float colW = (textW - BTN_W - 12) / 2;
    // Makes one icon and number pair and returns the number's text. The icon takes 24 of the
    // column and the number colW - 28, which leaves a gap of 4. Wrapping is off so that a long
    // number stays on its line.
    auto value = [&](const char* nodeName, const char* emoji, float x, float y, Color color) {
        auto* n = XUIStyle::Node(row, nodeName, {0, 0}, {colW, 30}, {textX + x, y});
        XUIStyle::AddIcon(n, emoji, 24, {0, 0.5f}, {0, 0});
        auto* v = XUIStyle::Node(n, "Value", {1, 0.5f}, {colW - 28, 30}, {});
        auto* t = XUIStyle::AddLabel(v, "", 22, color, eng::TextAnchor::MiddleLeft, true);
        t->Style().wrap = false;
        return t;
    };
    // The offsets count up from the row's bottom edge: yields fill 14 to 44 and prices 48 to 78,
    // with gold one column to the right of prestige.
    item->m_PrestigeText = value("Prestige", "⭐", 0, 48, XUIStyle::PRESTIGE);
    item->m_GoldText = value("Gold", "🪙", colW, 48, XUIStyle::BODY);
    item->m_EPrestigeText = value("EPrestige", "⭐", 0, 14, Color::Hex(0x3E8E41));
    item->m_EGoldText = value("EGold", "🪙", colW, 14, Color::Hex(0x3E8E41));

    item->m_BuyBtn =
        XUIStylePanel::Action(row, "BuyBtn", TEXT_BUY, XUIStylePanel::Kind::Primary, {1, 0}, {BTN_W, 68}, {-14, 12});
    item->m_BuyBtnText = item->m_BuyBtn.caption;
    // The listener holds a Ref rather than a bare pointer, so a press after the row is gone does
    // nothing.
    eng::Ref<XFurniturePanelItem> self(item);
    item->m_BuyBtn.button->AddListener([self] {
        if (self) self->ClickBuyBtn();
    });
    return row;
}

// A null entry leaves the old texts in place but clears m_Vo, so a press then passes null, which
// the controller ignores.
void XFurniturePanelItem::Init(const XFurnitureVo* vo) {
    m_Vo = vo;
    if (!vo) return;
    m_NameText->SetText(vo->Fname());
    m_DesText->SetText(vo->Description());
    XUIStyle::SetFittedText(m_PrestigeText, VLUtility::MoneyToString(vo->Prestige()), 22);
    XUIStyle::SetFittedText(m_GoldText, VLUtility::MoneyToString(vo->Gold()), 22);
    XUIStyle::SetFittedText(m_EPrestigeText, "+" + VLUtility::MoneyToString(vo->AddPrestige()), 22);
    XUIStyle::SetFittedText(m_EGoldText, "+" + VLUtility::MoneyToString(vo->Income()) + "/人", 22);
    // What is missing reads in the warning colour, so a disabled button says why.
    const bool owned = XRuleBase::FurnitureOwn(vo->ID());
    // The condition groups as (owned or affordable), so an owned piece keeps the normal colour
    // even when the player could not pay its price now.
    m_PrestigeText->Style().color =
        owned || XRuleBase::SufficientPrestige(vo->Prestige()) ? XUIStyle::PRESTIGE : XUIStylePanel::WARNING;
    m_GoldText->Style().color =
        owned || XRuleBase::SufficientGold(vo->Gold()) ? XUIStyle::BODY : XUIStylePanel::WARNING;
    // Without the atlas manager the icon stays as it was, and the rest of the row is still filled.
    if (XAtlasManager::Exists()) XAtlasManager::SP()->SetImage(m_Icon, XAtlasDefine::FurnitureIconAtlasID, vo->Icon());
    const XButtonState s = XRuleFurnitureItemButton::Execute(*vo);
    // The state is set first, which paints the button with the previous press flag; the calls
    // after it bring in the new flag and repaint.
    SetBtnText(s.State);
    BuyBtnInteractable(s.Pressable);
    ApplyLook();
}

void XFurniturePanelItem::BuyBtnInteractable(bool value) {
    // An unchanged flag returns early, so callers cannot count on this method to repaint.
    if (!m_BuyBtn.button || m_BuyBtn.button->interactable == value) return;
    m_BuyBtn.button->interactable = value;
    ApplyLook();
}

void XFurniturePanelItem::SetBtnText(XFurniturePanelItemButtonEnum state) {
    m_BuyBtnEnum = state;
    const char* text = TEXT_BUY;
    switch (state) {
    case XFurniturePanelItemButtonEnum::Use:
        text = TEXT_USE;
        break;
    case XFurniturePanelItemButtonEnum::Useing:
        text = TEXT_USEING;
        break;
    case XFurniturePanelItemButtonEnum::Video:
        text = TEXT_VIDEO;
        break;
    case XFurniturePanelItemButtonEnum::Buy:
        break;
    }
    // Only the video caption gets the play mark in front; the other states show their text as it
    // is.
    m_BuyBtnText->SetText(state == XFurniturePanelItemButtonEnum::Video ? std::string("▶ ") + text : text);
    ApplyLook();
}

void XFurniturePanelItem::ApplyLook() {
    if (!m_BuyBtn.button) return;
    // The face says what the press does: green buy, blue use, purple video, grey in use or out of reach.
    switch (m_BuyBtnEnum) {
    case XFurniturePanelItemButtonEnum::Use:
        m_BuyBtn.kind = XUIStylePanel::Kind::Secondary;
        break;
    case XFurniturePanelItemButtonEnum::Video:
        m_BuyBtn.kind = XUIStylePanel::Kind::Video;
        break;
    // Buy and the in-use state both land here; the in-use one is told apart by the grey below.
    default:
        m_BuyBtn.kind = XUIStylePanel::Kind::Primary;
        break;
    }
    // Grey and pressable are not opposites: a piece in use is grey while its flag may still be
    // true. The flag is therefore saved before SetDisabled and written back after it.
    const bool grey = !m_BuyBtn.button->interactable || m_BuyBtnEnum == XFurniturePanelItemButtonEnum::Useing;
    const bool interactable = m_BuyBtn.button->interactable;
    XUIStylePanel::SetDisabled(m_BuyBtn, grey);
    m_BuyBtn.button->interactable = interactable; // 使用中 stays pressable; its press does nothing
}

void XFurniturePanelItem::ClickBuyBtn() {
    // The press ends here for a piece in use, so no event leaves the row.
    if (m_BuyBtnEnum == XFurniturePanelItemButtonEnum::Useing) return;
    if (OnClickBuyBtnEvent) OnClickBuyBtnEvent(m_Vo, m_BuyBtnEnum);
}
