/*
 * Builds the offline result and fits its height to what there is to show. Build creates the
 * summary lines and an empty token list at provisional positions. SetSummary fills the lines,
 * closes up the gaps and remembers how many are shown. LayoutTokens reads that count and the
 * entries under m_Content, so it has to run after both are in place; it then stacks the sections
 * and resizes the panel.
 */
#include "game/ui/small/XOfflineIncomePanel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/utility/VLUtility.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/small/XHelper.h"
#include "game/ui/small/XOfflineIncomeItem.h"
#include "game/ui/small/XSmallPanelKit.h"
#include "game/userdata/rule/XOfflineSummary.h"

void XOfflineIncomePanel::RegisterTemplate() {
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XOfflineIncomePanel::Build);
}

eng::GameObject* XOfflineIncomePanel::Build(eng::GameObject* parent) {
    auto* root = XUIStyle::Fill(parent, "XOfflineIncomePanel");
    auto* view = root->AddComponent<XOfflineIncomePanel>();
    auto f = XSmallPanelKit::BuildFrame(root, view, "欢迎回来", {WIDTH, FULL_HEIGHT}, true, LIFT);
    XHelper::CreateButton(f.panel, 10, 12, -8);
    view->m_Panel = f.panel;

    auto* summary = XUIStyle::Node(f.panel, "Summary", {0.5f, 1}, {528, 48.0f * SUMMARY_LINES}, {0, -96});
    for (int i = 0; i < SUMMARY_LINES; ++i) {
        // Each line is an object of its own with the label beneath it, so SetSummary can move and
        // hide the line through the label's parent.
        auto* line = XUIStyle::Node(summary, "Line" + std::to_string(i), {0.5f, 1}, {528, 44}, {0, -48.0f * i});
        auto* text = XUIStyle::AddLabel(line, "", 26, XUIStyle::BODY, eng::TextAnchor::MiddleLeft);
        text->raycastTarget = false;
        view->m_SummaryTxts.push_back(text);
    }
    view->m_Summary = summary;
    summary->SetActive(false); // until a start-up settlement hands its summary over

    view->m_TokenTitle =
        XSmallPanelKit::BodyText(f.panel, "TokenTitle", 352, {528, 40}, "离开时怪兽们留下的信物", 26, true);
    auto scroll = XSmallPanelKit::ScrollView(f.panel, "ScrollView", 396, {528, 320});
    view->m_ScrollView = scroll.scroll;
    view->m_Content = scroll.content;
    view->m_ConfirmBtn = XUIStyle::TextButton(f.panel, "ConfirmBtn", "好的", {0.5f, 0}, {240, 80}, {0, 32});
    view->m_ConfirmBtn->AddListener([ref = eng::Ref<XOfflineIncomePanel>(view)] {
        if (ref) ref->CloseView();
    });
    return root;
}

void XOfflineIncomePanel::Show() {
    VLUIBaseView::Show();
    XSmallPanelKit::Present(this, m_Panel);
}

void XOfflineIncomePanel::SetSummary(const XOfflineSummary& s) {
    // The order here is the order on screen. An empty string hides its line; the time away is left
    // out when negative, so 0 seconds still shows. More entries than SUMMARY_LINES do not compile,
    // and missing ones are empty.
    const std::string lines[SUMMARY_LINES] = {
        s.AwaySeconds < 0 ? ""
                          : "🕐 离开了 " + XSmallPanelKit::DurationText(s.AwaySeconds) + (s.AwayCapped ? " 以上" : ""),
        s.DeskGold > 0 ? "🪙 课桌上攒下了 " + VLUtility::MoneyToString(s.DeskGold) + " 金币" : "",
        s.ResearchDone > 0 ? "📚 完成了 " + std::to_string(s.ResearchDone) + " 项研究" : "",
        s.WorkTaskDone > 0 ? "💼 完成了 " + std::to_string(s.WorkTaskDone) + " 项工作" : "",
        s.MarketRestocked > 0 ? "🛒 市场补货了 " + std::to_string(s.MarketRestocked) + " 格" : "",
    };
    // Shown lines close up from the top, so a short summary leaves no gaps.
    int shown = 0;
    for (int i = 0; i < SUMMARY_LINES; ++i) {
        eng::GameObject* line =
            m_SummaryTxts[static_cast<size_t>(i)]->GetGameObject()->GetTransform()->GetParent()->GetGameObject();
        m_SummaryTxts[static_cast<size_t>(i)]->SetText(lines[i]);
        line->SetActive(!lines[i].empty());
        if (lines[i].empty()) continue;
        line->GetComponent<eng::RectTransform>()->anchoredPosition = {0, -48.0f * static_cast<float>(shown)};
        ++shown;
    }
    m_SummaryShown = shown;
}

void XOfflineIncomePanel::LayoutTokens() {
    auto* content = m_Content->GetComponent<eng::RectTransform>();
    const auto& children = m_Content->GetTransform()->Children();
    const float cell = XOfflineIncomeItem::SIZE + 12;
    // Four steps of 124 include a gap of 12 after the last cell, which the + 12 takes off again. A
    // content 528 wide gives (528 - 496 + 12) / 2 = 22 on either side.
    const float left = (content->RectSize().x - cell * TOKENS_PER_ROW + 12) / 2;
    for (size_t i = 0; i < children.size(); ++i) {
        auto* r = children[i]->GetGameObject()->GetComponent<eng::RectTransform>();
        const float x = left + cell * static_cast<float>(i % TOKENS_PER_ROW);
        const float y = 12 + cell * static_cast<float>(i / TOKENS_PER_ROW);
        // Entry 5 goes to column 1 of row 1: with a left of 22, x is 146 and y is 136.
        r->Place({0, 1}, {XOfflineIncomeItem::SIZE, XOfflineIncomeItem::SIZE}, {x, -y}, {0, 1});
    }
    // Rounds up, so six tokens take two rows and none take zero.
    const size_t rows = (children.size() + TOKENS_PER_ROW - 1) / TOKENS_PER_ROW;
    // Two rows need 272 and fit; three need 396 and are cut to 392. The content below keeps its
    // full height, and the list scrolls over the difference.
    const float listHeight = std::min(MAX_LIST_HEIGHT, 24 + cell * static_cast<float>(rows));
    content->Place({0.5f, 1}, {content->RectSize().x, 24 + cell * static_cast<float>(rows)}, {0, 0}, {0.5f, 1});

    // The sections stack from the top: the summary's shown lines, then the tokens, then the button.
    float y = 96;
    if (m_Summary->IsActiveSelf()) y += 48.0f * static_cast<float>(m_SummaryShown) + 8;
    if (!children.empty()) {
        m_TokenTitle->GetTransform()
            ->GetParent()
            ->GetGameObject()
            ->GetComponent<eng::RectTransform>()
            ->anchoredPosition = {0, -y};
        // The 44 covers the title's height of 40 and a gap of 4.
        m_ScrollView->GetComponent<eng::RectTransform>()->Place({0.5f, 1}, {528, listHeight}, {0, -(y + 44)},
                                                                {0.5f, 1});
        y += 44 + listHeight + 16;
    }
    // The button's 80, its 32 from the bottom edge and 8 to spare. Three summary lines and six
    // tokens give y = 96 + 152 + 332 = 580 and a height of 700.
    const float height = y + 80 + 32 + 8;
    m_Panel->GetComponent<eng::RectTransform>()->Place({0.5f, 0.5f}, {WIDTH, height}, {0, LIFT});
    // The frame's shadow has the panel's size; it follows.
    for (eng::Transform* child : m_Panel->GetTransform()->Children())
        if (child->GetGameObject()->GetName() == "Shadow")
            child->GetGameObject()->GetComponent<eng::RectTransform>()->Place({0.5f, 0.5f}, {WIDTH, height}, {0, -6});
}
