/*
 * Builds the teacher panel and fills it in one of two ways: in full for an owned teacher, or as
 * dark pictures with placeholder texts for one not yet owned. SetData stores the data object,
 * switches the areas and calls the fill methods, which read the stored object again. The state of
 * the two buttons is not part of it: CheckRewardBtn and CheckUpgradeBtn have to be called
 * afterwards, and again when gold, prestige, fragments or tokens change. A teacher's Level is both
 * the number of filled stars and the index of the next upgrade's price, so a level equal to the
 * number of upgrades means that no star is left to buy.
 */
#include "game/ui/info/XTeacherInfoPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/utility/VLUtility.h"
#include "game/config/XAtlasDefine.h"
#include "game/config/XTeacherVo.h"
#include "game/config/XTokenVoCfgMgr.h"
#include "game/ui/info/XInfoFrame.h"
#include "game/ui/info/XTeahcerInfoPanelVo.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/widget/XUIIcon.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/rule/XRuleBase.h"
#include "game/userdata/rule/XRuleButtons.h"

using eng::Color;
using eng::GameObject;
using eng::TextAnchor;
using eng::Vec2;

namespace {

constexpr Color WARNING = XUIStylePanel::WARNING;

// Here align comes before bold, the other way round from the textbook panel's helper, so calls
// cannot be copied between the two as they stand.
eng::Text* Label(GameObject* parent, const char* name, Vec2 pos, Vec2 size, const std::string& text, float px,
                 Color color = XUIStyle::BODY, TextAnchor align = TextAnchor::MiddleLeft, bool bold = false) {
    return XUIStyle::AddLabel(XUIStyle::Node(parent, name, {0, 1}, size, pos), text, px, color, align, bold);
}

} // namespace

void XTeacherInfoPanel::RegisterTemplate() {
    // Repeated calls register the template once.
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XTeacherInfoPanel::Build);
}

// Lays out the parts of both states, owned and not owned, at once; SetData later only switches
// areas on or off, so no node is created or destroyed between shows.
GameObject* XTeacherInfoPanel::Build(GameObject* parent) {
    constexpr float W = 576, H = 880;
    XInfoFrame frame = XInfoFrame::Build(parent, "XTeacherInfoPanel", TITLE, {W, H});
    // Added to the root, where the frame's close handler looks for the view.
    auto* view = frame.root->AddComponent<XTeacherInfoPanel>();
    view->m_CloseBtn = frame.closeBtn;
    view->m_Backdrop = frame.backdrop;
    GameObject* panel = frame.panel;
    view->m_Panel = panel;
    // Both hold the same picture; FillStars greys the empty ones.
    view->m_StarFill = XUIStyle::EmojiSprite("⭐", 40);
    view->m_StarEmpty = XUIStyle::EmojiSprite("⭐", 40);

    auto* portrait = XUIStyle::Node(panel, "Portrait", {0, 1}, {176, 176}, {32, -100});
    XUIStyle::AddImage(portrait, XUIStyle::PillSprite())->raycastTarget = false;
    view->m_Img =
        XUIStyle::AddImage(XUIStyle::Node(portrait, "Img", {0.5f, 0.5f}, {150, 150}), nullptr, eng::ImageType::Simple);
    view->m_Img->raycastTarget = false;

    view->m_NameTxt =
        Label(panel, "NameTxt", {228, -104}, {320, 52}, HIDDEN, 36, XUIStyle::BODY, TextAnchor::MiddleLeft, true);
    // Quality tag and stars share one box, so both go with a single switch when the teacher is not
    // owned.
    view->m_LevelBox = XUIStyle::Node(panel, "LevelBox", {0, 1}, {320, 48}, {228, -166});
    auto* quality = XUIStyle::Node(view->m_LevelBox, "Quality", {0, 0.5f}, {76, 40});
    XUIStyle::AddImage(quality, XUIStyle::TitleSprite())->raycastTarget = false;
    view->m_QualityTxt = XUIStyle::AddLabel(quality, "R", 24, Color::White(), TextAnchor::MiddleCenter, true, 1.5f,
                                            Color::Hex(0x8A3F12));
    // The stars follow the 76 wide quality tag at x 88, 132, 176 and so on: 40 wide with a gap of
    // 4.
    for (int i = 0; i < MAX_STARS; ++i) {
        auto* star = XUIStyle::Node(view->m_LevelBox, "Star" + std::to_string(i), {0, 0.5f}, {40, 40},
                                    {88.0f + 44.0f * float(i), 0});
        view->m_Stars[static_cast<size_t>(i)] = XUIStyle::AddImage(star, view->m_StarEmpty, eng::ImageType::Simple);
        view->m_Stars[static_cast<size_t>(i)]->raycastTarget = false;
    }
    Label(panel, "TalentLabel", {228, -224}, {80, 40}, "天赋:", 24, XUIStyle::BODY, TextAnchor::MiddleLeft, true);
    view->m_TalentTxt = Label(panel, "TalentTxt", {308, -224}, {240, 40}, HIDDEN_TALENT, 24);
    Label(panel, "AbilityLabel", {228, -264}, {80, 40}, "能力:", 24, XUIStyle::BODY, TextAnchor::MiddleLeft, true);
    view->m_AbilityTxt = Label(panel, "AbilityTxt", {308, -264}, {240, 40}, NONE, 24);

    auto* desc = XUIStyle::Node(panel, "Description", {0.5f, 1}, {W - 48, 112}, {0, -316});
    XUIStyle::AddImage(desc, XUIStyle::PillSprite())->raycastTarget = false;
    view->m_DescriptionTxt = XUIStyle::AddLabel(XUIStyle::Node(desc, "Text", {0.5f, 0.5f}, {W - 88, 104}), HIDDEN, 24,
                                                XUIStyle::BODY, TextAnchor::MiddleLeft);

    view->m_TokenBox = XUIStyle::Node(panel, "TokenBox", {0.5f, 1}, {W - 48, 130}, {0, -442});
    XUIStyle::AddLabel(XUIStyle::Node(view->m_TokenBox, "Title", {0, 1}, {200, 36}), "信物", 26, XUIStyle::BODY,
                       TextAnchor::MiddleLeft, true);
    // Slots are 88 wide and start every 104, which leaves 16 between them. The picture is a child
    // of its slot, and FillTokens counts on that when it hides an unused slot through the
    // picture's parent.
    for (int i = 0; i < MAX_TOKENS; ++i) {
        auto* slot =
            XUIStyle::Node(view->m_TokenBox, "Token" + std::to_string(i), {0, 0}, {88, 88}, {float(i) * 104.0f, 0});
        XUIStyle::AddImage(slot, XUIStyle::CircleSprite(XUIStyle::PANEL_BORDER), eng::ImageType::Simple)
            ->raycastTarget = false;
        view->m_TokenImgs[static_cast<size_t>(i)] =
            XUIStyle::AddImage(XUIStyle::Node(slot, "Img", {0.5f, 0.5f}, {60, 60}), nullptr, eng::ImageType::Simple);
        view->m_TokenImgs[static_cast<size_t>(i)]->raycastTarget = false;
    }

    view->m_BottomLayout = XUIStyle::Node(panel, "BottomLayout", {0.5f, 1}, {W - 48, 120}, {0, -590});
    // Overlaps the price area on purpose of sharing the space: that one spans -590 to -710 and
    // this one -640 to -700. SetData turns on at most one of them.
    view->m_LockedHint = XUIStyle::Node(panel, "LockedHint", {0.5f, 1}, {W - 48, 60}, {0, -640});
    XUIStyle::AddLabel(view->m_LockedHint, LOCKED_HINT, 26, XUIStyle::PRESTIGE, TextAnchor::MiddleCenter, true);
    XUIStyle::AddLabel(XUIStyle::Node(view->m_BottomLayout, "Title", {0, 1}, {300, 36}), "升星所需", 26, XUIStyle::BODY,
                       TextAnchor::MiddleLeft, true);
    // The three prices stand 168 apart: icons at x 16, 184 and 352, each with its number to the
    // right.
    auto* costs = XUIStyle::Node(view->m_BottomLayout, "Costs", {0.5f, 0}, {W - 48, 72});
    XUIStyle::AddImage(costs, XUIStyle::PillSprite())->raycastTarget = false;
    XUIStyle::AddIcon(costs, "🪙", 36, {0, 0.5f}, {16, 0});
    view->m_GoldTxt = XUIStyle::AddLabel(XUIStyle::Node(costs, "GoldTxt", {0, 0.5f}, {120, 40}, {58, 0}), "0", 26,
                                         XUIStyle::GOLD_OUTLINE, TextAnchor::MiddleLeft, true);
    XUIStyle::AddIcon(costs, "⭐", 36, {0, 0.5f}, {184, 0});
    view->m_PrestigeTxt = XUIStyle::AddLabel(XUIStyle::Node(costs, "PrestigeTxt", {0, 0.5f}, {120, 40}, {226, 0}), "0",
                                             26, XUIStyle::PRESTIGE, TextAnchor::MiddleLeft, true);
    view->m_FragmentImg = XUIStyle::AddImage(XUIStyle::Node(costs, "FragmentImg", {0, 0.5f}, {44, 44}, {352, 0}),
                                             nullptr, eng::ImageType::Simple);
    view->m_FragmentImg->raycastTarget = false;
    view->m_FragmentTxt = XUIStyle::AddLabel(XUIStyle::Node(costs, "FragmentTxt", {0, 0.5f}, {110, 40}, {400, 0}),
                                             "0/0", 26, XUIStyle::BODY, TextAnchor::MiddleLeft, true);

    // Both buttons live in this box, so switching it off takes the reward button away together
    // with the upgrade button.
    view->m_BtnBox = XUIStyle::Node(panel, "BtnBox", {0.5f, 0}, {W - 48, 96}, {0, 36});
    using Kind = XUIStylePanel::Kind;
    // The centres lie 122 to either side of the middle; at a width of 220 that leaves 24 between
    // the buttons.
    view->m_Reward = XUIStylePanel::Action(view->m_BtnBox, "RewardBtn", "奖励", Kind::Primary, {0.5f, 0.5f}, {220, 92},
                                           {-122, 0}, "🪙", "0");
    view->m_Upgrade = XUIStylePanel::Action(view->m_BtnBox, "UpgradeBtn", "升星", Kind::Primary, {0.5f, 0.5f},
                                            {220, 92}, {122, 0}, "🧩", UPGRADE_COST);
    view->m_RewardBtn = view->m_Reward.button;
    view->m_UpgradeBtn = view->m_Upgrade.button;
    return frame.root;
}

void XTeacherInfoPanel::Show() {
    VLUIBaseView::Show();
    if (m_Panel) XUIStyle::Pop(m_Panel);
}

// Shares ownership of the data, so it stays alive as long as the view shows it. The pointer is
// stored even when null, which makes the later update and check calls return at once.
void XTeacherInfoPanel::SetData(const std::shared_ptr<XTeahcerInfoPanelVo>& vo) {
    m_Vo = vo;
    if (!vo || !vo->TeacherVo) return;
    const XTeacherVo& t = *vo->TeacherVo;
    // Tinting the picture black leaves just the outline of a teacher the player does not own.
    XUIIcon::Set(m_Img, XAtlasDefine::TeacherIconAtlasID, t.IconUrl(), vo->Own ? Color::White() : Color::Black());
    XUIIcon::Set(m_FragmentImg, XAtlasDefine::TeacherIconAtlasID, t.ChipUrl());
    // These switches follow ownership alone; for an owned teacher FillStars has the last word on
    // the price area and the buttons.
    m_LevelBox->SetActive(vo->Own);
    m_BottomLayout->SetActive(vo->Own);
    m_BtnBox->SetActive(vo->Own);
    m_LockedHint->SetActive(!vo->Own);
    // Called before the early return because a teacher not yet owned shows its token slots too,
    // with each token in black.
    FillTokens(vo->Own, t.Token());
    // Quality, stars and price need no reset here, since the boxes that hold them are off.
    if (!vo->Own) {
        m_NameTxt->SetText(HIDDEN);
        m_DescriptionTxt->SetText(HIDDEN);
        m_TalentTxt->SetText(HIDDEN_TALENT);
        return;
    }
    m_NameTxt->SetText(t.Name());
    // Level 1 reads SR, level 2 SSR and any other value R.
    m_QualityTxt->SetText(t.Level() == 1 ? "SR" : t.Level() == 2 ? "SSR" : "R");
    m_DescriptionTxt->SetText(t.Description());
    m_TalentTxt->SetText(NONE);
    m_AbilityTxt->SetText(NONE);
    UpdateUpgradeValue();
    // Has to come after the switches above: a teacher at level 3 of 3 has its price area and
    // buttons turned on there and off again here.
    FillStars(vo->Level, static_cast<int32_t>(t.Upgrade().size()));
}

// The price of the next star is the entry at index Level itself, not the one after it as for
// textbooks: level 0 pays entry 0. With 3 upgrades, level 3 has no entry, and the old texts stay
// in an area that FillStars hides.
void XTeacherInfoPanel::UpdateUpgradeValue() {
    if (!m_Vo || !m_Vo->TeacherVo) return;
    const auto& upgrades = m_Vo->TeacherVo->Upgrade();
    if (m_Vo->Level < 0 || static_cast<size_t>(m_Vo->Level) >= upgrades.size()) return;
    const auto& u = upgrades[static_cast<size_t>(m_Vo->Level)];
    m_GoldTxt->SetText(VLUtility::MoneyToString(u.Gold()));
    m_PrestigeTxt->SetText(VLUtility::MoneyToString(u.Prestige()));
    // Held against needed: 4 fragments towards a price of 10 read "4/10".
    m_FragmentTxt->SetText(std::to_string(m_Vo->Fragment) + "/" + std::to_string(u.FragmentNum()));
}

void XTeacherInfoPanel::CheckRewardBtn() {
    if (!m_Vo || !m_Vo->TeacherVo) return;
    // The reward's only prize is one of the teacher's tokens; once all are won the bonus would be
    // paid for nothing, so the button stays off.
    const bool prize = HasTokenToWin(*m_Vo->TeacherVo);
    const std::string bonus = VLUtility::MoneyToString(m_Vo->TeacherVo->Bonus());
    const bool gold = XRuleTeacherInfoRewardButton::Execute(*m_Vo->TeacherVo);
    // Three outcomes: with no token left the button is off and the reason stands in its cost line;
    // with a token left but too little gold it is off without a reason; with both it is on and
    // shows the bonus.
    XInfoFrame::SetPressable(m_Reward, prize && gold, prize ? "" : ALL_TOKENS, bonus);
    // Writes the price also when gold is short, a case SetPressable leaves out, and passes on
    // whether it can be paid. Without a prize it is skipped, or it would overwrite the reason.
    if (prize) XUIStylePanel::SetCost(m_Reward, bonus, gold);
}

// An id without a row in the token table does not count as a prize, just as FillTokens shows no
// slot for it. If a teacher lists two tokens, one owned and one without a row, the answer is
// false, as it is for an empty list.
bool XTeacherInfoPanel::HasTokenToWin(const XTeacherVo& teacher) {
    for (int32_t id : teacher.Token())
        if (XTokenVoCfgMgr::SP()->Has(id) && !XMainDataMgr::SP()->HasToken(id)) return true;
    return false;
}

void XTeacherInfoPanel::CheckUpgradeBtn() {
    if (!m_Vo || !m_Vo->TeacherVo) return;
    const auto& upgrades = m_Vo->TeacherVo->Upgrade();
    // Same bound as in UpdateUpgradeValue: at full stars there is no price to judge and the button
    // is hidden.
    if (m_Vo->Level < 0 || static_cast<size_t>(m_Vo->Level) >= upgrades.size()) return;
    // The upgrade button carries a fixed cost text, passed here so that it is written back
    // whenever the button can be pressed.
    XInfoFrame::SetPressable(m_Upgrade, XRuleTeacherInfoUpgradeButton::Execute(*m_Vo->TeacherVo), "", UPGRADE_COST);
    // What is missing shows in the warning colour.
    const auto& u = upgrades[static_cast<size_t>(m_Vo->Level)];
    m_GoldTxt->Style().color = XRuleBase::SufficientGold(u.Gold()) ? XUIStyle::GOLD_OUTLINE : WARNING;
    m_PrestigeTxt->Style().color = XRuleBase::SufficientPrestige(u.Prestige()) ? XUIStyle::PRESTIGE : WARNING;
    // Compares with the count in the data object, the same one the text shows, while gold and
    // prestige are asked of the player data rules.
    m_FragmentTxt->Style().color = m_Vo->Fragment >= u.FragmentNum() ? XUIStyle::BODY : WARNING;
}

// With level 1 of 3, star 0 is in colour, stars 1 and 2 are grey, and any slot past the total is
// transparent but keeps its place.
void XTeacherInfoPanel::FillStars(int32_t level, int32_t total) {
    for (int32_t i = 0; i < MAX_STARS; ++i) {
        eng::Image* star = m_Stars[static_cast<size_t>(i)];
        star->color = i < total ? Color::White() : Color::Clear();
        const bool filled = i < level;
        star->sprite = filled ? m_StarFill : m_StarEmpty;
        star->grayscale = !filled;
    }
    // At full stars nothing can be bought, so price and buttons go; a teacher with no upgrades at
    // level 0 counts as full as well.
    m_BtnBox->SetActive(level != total);
    m_BottomLayout->SetActive(level != total);
}

// Goes through the slots and not the teacher's list, so slots left over from a teacher with more
// tokens are switched off, and tokens beyond the last slot are not shown.
void XTeacherInfoPanel::FillTokens(bool own, const std::vector<int32_t>& teacherTokens) {
    m_TokenBox->SetActive(!teacherTokens.empty());
    for (size_t i = 0; i < m_TokenImgs.size(); ++i) {
        eng::Image* img = m_TokenImgs[i];
        const XTokenVo* token = i < teacherTokens.size() ? XTokenVoCfgMgr::SP()->GetConfig(teacherTokens[i]) : nullptr;
        // Switches the slot around the picture, so its round background disappears with it.
        img->GetTransform()->GetParent()->GetGameObject()->SetActive(token != nullptr);
        if (!token) continue;
        // A token counts as held only if the teacher is owned too. The set is read from m_Vo, so
        // SetData must store that before calling this.
        const bool has = own && m_Vo && m_Vo->tokens.count(token->ID()) > 0;
        XUIIcon::Set(img, XAtlasDefine::TokenIconAtlasID, token->IconUrl(), has ? Color::White() : Color::Black());
    }
}
