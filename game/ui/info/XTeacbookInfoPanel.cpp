/*
 * Builds the textbook panel as a tree of nodes and fills it from the data object handed to
 * SetData. SetData stores the pointer, writes the texts that depend on the textbook alone and
 * calls UpdateLevelInfo for those that depend on the player's level. CheckUpgradeBtn is separate:
 * it sets the button and the price colours from what the player has now, so callers run it after
 * SetData and again when the level or the money changes. Both level-dependent methods ask Next for
 * the upgrade entry, and its null answer means there is nothing left to buy.
 */
#include "game/ui/info/XTeacbookInfoPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/utility/VLUtility.h"
#include "game/config/XAtlasDefine.h"
#include "game/config/XTeacbookVo.h"
#include "game/ui/info/XInfoFrame.h"
#include "game/ui/info/XTeacbookInfoPanelVo.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/widget/XUIIcon.h"
#include "game/userdata/XMainPo.h"
#include "game/userdata/rule/XRuleBase.h"
#include "game/userdata/rule/XRuleButtons.h"

using eng::Color;
using eng::GameObject;
using eng::TextAnchor;
using eng::Vec2;

namespace {

// Pins the label to the parent's upper left corner, so a lower line has a more negative y. Here
// bold comes before align, the reverse of the helper in the teacher panel.
eng::Text* Label(GameObject* parent, const char* name, Vec2 pos, Vec2 size, const std::string& text, float px,
                 Color color = XUIStyle::BODY, bool bold = false, TextAnchor align = TextAnchor::MiddleLeft) {
    return XUIStyle::AddLabel(XUIStyle::Node(parent, name, {0, 1}, size, pos), text, px, color, align, bold);
}

// Two effect lines (prestige granted, gold per lesson) under a section title.
void Effects(GameObject* parent, const char* title, eng::Text*& prestige, eng::Text*& gold) {
    // The two number labels are handed back through the reference parameters, so one layout serves
    // both the current and the next version. They start at "0" until UpdateLevelInfo writes them.
    Label(parent, "Title", {0, 0}, {260, 36}, title, 26, XUIStyle::BODY, true);
    XUIStyle::AddIcon(parent, "⭐", 32, {0, 1}, {0, -42});
    Label(parent, "PrestigeCaption", {40, -40}, {64, 36}, "名气", 22);
    prestige = Label(parent, "Prestige", {100, -40}, {150, 36}, "0", 24, XUIStyle::PRESTIGE, true);
    XUIStyle::AddIcon(parent, "🪙", 32, {0, 1}, {0, -82});
    Label(parent, "GoldCaption", {40, -80}, {64, 36}, "收益", 22);
    gold = Label(parent, "Gold", {100, -80}, {150, 36}, "0", 24, XUIStyle::GOLD_OUTLINE, true);
}

} // namespace

void XTeacbookInfoPanel::RegisterTemplate() {
    // The check lets this be called again, as each new controller does, without registering the
    // template twice.
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XTeacbookInfoPanel::Build);
}

// Creates the whole tree in one go and stores in the view each part that is written to or switched
// later; captions and icons that stay the same are not kept. The texts are empty or zero until
// SetData runs.
GameObject* XTeacbookInfoPanel::Build(GameObject* parent) {
    constexpr float W = 576, H = 800;
    XInfoFrame frame = XInfoFrame::Build(parent, "XTeacbookInfoPanel", TITLE, {W, H});
    // The view has to sit on the frame's root, because the close handler of the frame looks for it
    // there.
    auto* view = frame.root->AddComponent<XTeacbookInfoPanel>();
    view->m_CloseBtn = frame.closeBtn;
    view->m_Backdrop = frame.backdrop;
    GameObject* panel = frame.panel;
    view->m_Panel = panel;

    auto* icon = XUIStyle::Node(panel, "Icon", {0, 1}, {156, 156}, {32, -100});
    XUIStyle::AddImage(icon, XUIStyle::PillSprite())->raycastTarget = false;
    view->m_Img =
        XUIStyle::AddImage(XUIStyle::Node(icon, "Img", {0.5f, 0.5f}, {128, 128}), nullptr, eng::ImageType::Simple);
    // Pictures are taken out of hit testing so that they do not catch taps meant for controls.
    view->m_Img->raycastTarget = false;
    view->m_NameTxt = Label(panel, "NameTxt", {208, -104}, {340, 52}, "", 36, XUIStyle::BODY, true);
    view->m_VersionTxt = Label(panel, "VersionTxt", {208, -160}, {340, 40}, "", 26, XUIStyle::PRESTIGE, true);
    view->m_FormulaTxt = Label(panel, "FormulaTxt", {208, -204}, {340, 52}, "", 22);

    auto* desc = XUIStyle::Node(panel, "Description", {0.5f, 1}, {W - 48, 110}, {0, -272});
    XUIStyle::AddImage(desc, XUIStyle::PillSprite())->raycastTarget = false;
    view->m_DescriptionTxt =
        XUIStyle::AddLabel(XUIStyle::Node(desc, "Text", {0.5f, 0.5f}, {W - 88, 96}), "", 24, XUIStyle::BODY);

    auto* current = XUIStyle::Node(panel, "Current", {0, 1}, {260, 120}, {32, -402});
    Effects(current, "当前效果", view->m_EffectPrestigeTxt, view->m_EffectGoldTxt);

    // Holds all that vanishes at the last version, so one switch hides the next effects, the price
    // and the button together. It starts at the same height as the current effects (-402); those
    // end at x 292 (32 + 260) and the next ones begin at 300.
    view->m_MiddleLayout = XUIStyle::Node(panel, "MiddleLayout", {0, 1}, {W, 396}, {0, -402});
    auto* next = XUIStyle::Node(view->m_MiddleLayout, "Next", {0, 1}, {260, 120}, {300, 0});
    Effects(next, "下一版本", view->m_NEffectPrestigeTxt, view->m_NEffectGoldTxt);
    Label(view->m_MiddleLayout, "CostTitle", {32, -140}, {300, 36}, "升级所需", 26, XUIStyle::BODY, true);
    auto* costs = XUIStyle::Node(view->m_MiddleLayout, "Costs", {0.5f, 1}, {W - 48, 72}, {0, -184});
    XUIStyle::AddImage(costs, XUIStyle::PillSprite())->raycastTarget = false;
    XUIStyle::AddIcon(costs, "⭐", 34, {0, 0.5f}, {16, 0});
    view->m_UPrestigeTxt = XUIStyle::AddLabel(XUIStyle::Node(costs, "UPrestigeTxt", {0, 0.5f}, {120, 40}, {56, 0}), "0",
                                              24, XUIStyle::PRESTIGE, TextAnchor::MiddleLeft, true);
    XUIStyle::AddIcon(costs, "🪙", 34, {0, 0.5f}, {184, 0});
    view->m_UGoldTxt = XUIStyle::AddLabel(XUIStyle::Node(costs, "UGoldTxt", {0, 0.5f}, {120, 40}, {224, 0}), "0", 24,
                                          XUIStyle::GOLD_OUTLINE, TextAnchor::MiddleLeft, true);
    view->m_UPaper = XUIStyle::AddImage(XUIStyle::Node(costs, "UPaper", {0, 0.5f}, {44, 44}, {356, 0}), nullptr,
                                        eng::ImageType::Simple);
    view->m_UPaper->raycastTarget = false;
    view->m_UPaperTxt = XUIStyle::AddLabel(XUIStyle::Node(costs, "UPaperTxt", {0, 0.5f}, {100, 40}, {404, 0}), "x0", 24,
                                           XUIStyle::BODY, TextAnchor::MiddleLeft, true);
    // Inside the next-version area: at the last version there is nothing to press.
    view->m_Upgrade = XUIStylePanel::Action(view->m_MiddleLayout, "UpgradeBtn", "升级", XUIStylePanel::Kind::Primary,
                                            {0.5f, 0}, {240, 80}, {0, 36});
    view->m_UpgradeBtn = view->m_Upgrade.button;
    // Placed on the panel and not in the middle area, since it has to show just when that area is
    // hidden.
    view->m_MaxLevel = XUIStyle::Node(panel, "MaxLevel", {0.5f, 0}, {400, 60}, {0, 56});
    XUIStyle::AddLabel(view->m_MaxLevel, MAX_LEVEL, 28, XUIStyle::PRESTIGE, TextAnchor::MiddleCenter, true);
    return frame.root;
}

void XTeacbookInfoPanel::Show() {
    VLUIBaseView::Show();
    // The animation is played on the panel alone and not on the full-screen root.
    if (m_Panel) XUIStyle::Pop(m_Panel);
}

// Only the pointer is kept, so the object must outlive its use here or be replaced by another
// call. It is stored before the early return: with null, the old texts stay but the later update
// and check calls do nothing.
void XTeacbookInfoPanel::SetData(const XTeacbookInfoPanelVo* vo) {
    m_Vo = vo;
    if (!vo || !vo->TeacbookVo) return;
    m_NameTxt->SetText(vo->TeacbookVo->Name());
    m_DescriptionTxt->SetText(vo->TeacbookVo->Description());
    m_FormulaTxt->SetText(vo->MaterialAName + " + " + vo->MaterialBName + " + " + vo->TeacherName);
    // Reads m_Vo, which is why the pointer is stored first.
    UpdateLevelInfo();
    XUIIcon::Set(m_Img, XAtlasDefine::TeacbookIconAtlasID, vo->TeacbookVo->IconUrl());
}

// The entry at index level belongs to the current version, so the next one is at level + 1. With 3
// entries, level 0 gives entry 1, level 2 gives null as 3 is past the end, and level -1 gives
// entry 0. The lower bound is tested first because the cast to size_t would turn a negative index
// into a huge one.
const XTeacbookUpgradeVo* XTeacbookInfoPanel::Next() const {
    if (!m_Vo || !m_Vo->TeacbookVo || !m_Vo->TeacbookPo) return nullptr;
    const auto& entries = m_Vo->TeacbookVo->Upgrade();
    const int32_t level = m_Vo->TeacbookPo->Level();
    if (level < -1 || static_cast<size_t>(level + 1) >= entries.size()) return nullptr;
    return &entries[static_cast<size_t>(level + 1)];
}

// Reads the level from the player's record at each call, so after an upgrade it can be run again
// without a new SetData.
void XTeacbookInfoPanel::UpdateLevelInfo() {
    if (!m_Vo || !m_Vo->TeacbookVo || !m_Vo->TeacbookPo) return;
    const auto& entries = m_Vo->TeacbookVo->Upgrade();
    const int32_t level = m_Vo->TeacbookPo->Level();
    // Levels count from 0 and the versions shown from 1: level 0 reads "版本 1".
    m_VersionTxt->SetText("版本 " + std::to_string(level + 1));
    if (level >= 0 && static_cast<size_t>(level) < entries.size()) {
        const XTeacbookUpgradeVo& cur = entries[static_cast<size_t>(level)];
        m_EffectPrestigeTxt->SetText(VLUtility::MoneyToString(cur.Prestige()));
        m_EffectGoldTxt->SetText(VLUtility::MoneyToString(cur.Gold()));
    }
    const XTeacbookUpgradeVo* next = Next();
    // One of the two shows at a time, the upgrade area or the last-version text.
    m_MiddleLayout->SetActive(next != nullptr);
    m_MaxLevel->SetActive(next == nullptr);
    // The next-version texts may keep old values here, because the area that holds them has just
    // been hidden.
    if (!next) return;
    m_NEffectPrestigeTxt->SetText(VLUtility::MoneyToString(next->Prestige()));
    m_NEffectGoldTxt->SetText(VLUtility::MoneyToString(next->Gold()));
    m_UPrestigeTxt->SetText(VLUtility::MoneyToString(next->UpPrestige()));
    m_UGoldTxt->SetText(VLUtility::MoneyToString(next->UpGold()));
    m_UPaperTxt->SetText("x" + std::to_string(next->UpFragmentNum()));
    // The textbook's colour level counts from 1 and the paper list from 0: level 1 takes "I9102"
    // and level 5 the last entry. A level outside 1 to 5 leaves the picture as it is.
    const int32_t colour = m_Vo->TeacbookVo->Level() - 1;
    if (colour >= 0 && static_cast<size_t>(colour) < m_Papers.size())
        XUIIcon::Set(m_UPaper, XAtlasDefine::MaterialAtlasID, m_Papers[static_cast<size_t>(colour)]);
}

// Touches the button and the price colours but no figures, so a change of gold or prestige can
// call it alone. After a new level UpdateLevelInfo has to run too, or the colours would belong to
// a price that is no longer the one on screen.
void XTeacbookInfoPanel::CheckUpgradeBtn() {
    const XTeacbookUpgradeVo* next = Next();
    if (!next) return;
    // No cost text is passed, because the price has its own row above the button.
    XInfoFrame::SetPressable(m_Upgrade, XRuleTeacbookInfoButton::Execute(*next));
    // What is missing shows in the warning colour.
    constexpr eng::Color WARNING = XUIStylePanel::WARNING;
    // Each part of the price is judged by itself, so the player sees which one is short.
    m_UPrestigeTxt->Style().color = XRuleBase::SufficientPrestige(next->UpPrestige()) ? XUIStyle::PRESTIGE : WARNING;
    m_UGoldTxt->Style().color = XRuleBase::SufficientGold(next->UpGold()) ? XUIStyle::GOLD_OUTLINE : WARNING;
    m_UPaperTxt->Style().color =
        XRuleBase::SufficientMaterial(next->UpFragmentID(), next->UpFragmentNum()) ? XUIStyle::BODY : WARNING;
}
