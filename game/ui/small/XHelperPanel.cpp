/*
 * Builds the help panel around a scrolling text and fits the scroll area to the text it is given.
 * Build sets a provisional height; SetText measures the text and sets the real one, so each new
 * text has to go through SetText and not straight into the label.
 */
#include "game/ui/small/XHelperPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/small/XSmallPanelKit.h"

namespace {
constexpr float VIEW_W = 528, VIEW_H = 400, PAD = 16;
}

void XHelperPanel::RegisterTemplate() {
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XHelperPanel::Build);
}

eng::GameObject* XHelperPanel::Build(eng::GameObject* parent) {
    auto* root = XUIStyle::Fill(parent, "XHelperPanel");
    auto* view = root->AddComponent<XHelperPanel>();
    auto f = XSmallPanelKit::BuildFrame(root, view, "帮助", {576, 540}, true);
    view->m_Panel = f.panel;
    view->m_CloseBtn = f.closeBtn;
    auto scroll = XSmallPanelKit::ScrollView(f.panel, "ScrollView", 96, {VIEW_W, VIEW_H});
    view->m_ScrollView = scroll.scroll;
    auto* holder = XUIStyle::Node(scroll.content, "Description", {0.5f, 1}, {VIEW_W - 2 * PAD, VIEW_H}, {0, -PAD});
    view->m_DescriptionText = XUIStyle::AddLabel(holder, "", 26, XUIStyle::BODY, eng::TextAnchor::UpperLeft);
    // Wrapping keeps lines within the holder's width, so a longer text grows downwards, which is
    // the height SetText measures.
    view->m_DescriptionText->Style().wrap = true;
    view->m_DescriptionText->raycastTarget = false;
    return root;
}

void XHelperPanel::Show() {
    VLUIBaseView::Show();
    XSmallPanelKit::Present(this, m_Panel);
}

void XHelperPanel::SetText(const std::string& text) {
    m_DescriptionText->SetText(text);
    // The label sits on a child object, so its parent is the holder that has to be resized.
    auto* holder = m_DescriptionText->GetGameObject()->GetTransform()->GetParent()->GetGameObject();
    // The floor is 400 - 32 = 368, which makes the content exactly as high as the view for a short
    // text. A text 600 high gives a content height of 632.
    const float height = std::max(VIEW_H - 2 * PAD, m_DescriptionText->PreferredSize().y);
    holder->GetComponent<eng::RectTransform>()->Place({0.5f, 1}, {VIEW_W - 2 * PAD, height}, {0, -PAD}, {0.5f, 1});
    auto* content = m_ScrollView->content;
    content->Place({0.5f, 1}, {VIEW_W, height + 2 * PAD}, {0, 0}, {0.5f, 1});
    // Movement left from the previous text is stopped first, so it cannot carry the new text away
    // from its top.
    m_ScrollView->StopMovement();
    m_ScrollView->SetContentPosition({0, 0});
}
