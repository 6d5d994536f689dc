/*
 * Builds the object tree of the monster info and presents it on show. Build lays the parts out at
 * fixed positions on a 576 x 800 frame and stores those the controller fills in the view's
 * members. Their texts start empty and the picture starts without a sprite. No monster data is
 * read here, so these members stay blank until the controller writes to them.
 */
#include "game/ui/small/XMonsterInfoPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/small/XHelper.h"
#include "game/ui/small/XSmallPanelKit.h"
#include "game/ui/small/XTokenBox.h"

void XMonsterInfoPanel::RegisterTemplate() {
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XMonsterInfoPanel::Build);
}

namespace {
// "caption  value" on one line, the value right-aligned in its column.
eng::Text* Stat(eng::GameObject* parent, const char* name, const std::string& caption, float y) {
    // y counts down from the panel's top. Caption (110) and value (198) together fill the row's
    // 308, so widening one means narrowing the other.
    auto* row = XUIStyle::Node(parent, name, {1, 1}, {308, 44}, {-24, -y});
    XUIStyle::AddLabel(XUIStyle::Node(row, "Caption", {0, 0.5f}, {110, 44}), caption, 24, XUIStyle::BODY,
                       eng::TextAnchor::MiddleLeft)
        ->raycastTarget = false;
    auto* value = XUIStyle::AddLabel(XUIStyle::Node(row, "Value", {1, 0.5f}, {198, 44}), "", 26, XUIStyle::BODY,
                                     eng::TextAnchor::MiddleRight, true);
    value->raycastTarget = false;
    // The value label is handed back for the controller to fill; the caption is never touched
    // again.
    return value;
}
} // namespace

eng::GameObject* XMonsterInfoPanel::Build(eng::GameObject* parent) {
    auto* root = XUIStyle::Fill(parent, "XMonsterInfoPanel");
    auto* view = root->AddComponent<XMonsterInfoPanel>();
    auto f = XSmallPanelKit::BuildFrame(root, view, "怪兽图鉴", {576, 800}, true, 20);
    XHelper::CreateButton(f.panel, 11, 12, -8);
    view->m_Panel = f.panel;
    view->m_CloseBtn = f.closeBtn;

    auto* picture = XUIStyle::Node(f.panel, "Picture", {0, 1}, {200, 200}, {24, -96});
    XUIStyle::AddImage(picture, XUIStyle::PillSprite())->raycastTarget = false;
    view->m_Img =
        XUIStyle::AddImage(XUIStyle::Node(picture, "Img", {0.5f, 0.5f}, {160, 160}), nullptr, eng::ImageType::Simple);
    // Icons of other proportions are fitted into the 160 x 160 square without being stretched.
    view->m_Img->preserveAspect = true;
    view->m_Img->raycastTarget = false;
    auto* name = XUIStyle::Node(f.panel, "Name", {0, 1}, {200, 44}, {24, -304});
    view->m_NameTxt = XUIStyle::AddLabel(name, "", 30, XUIStyle::BODY, eng::TextAnchor::MiddleCenter, true);
    view->m_NameTxt->raycastTarget = false;

    // The four rows are 52 apart: 44 of row height and a gap of 8.
    view->m_PrestigeTxt = Stat(f.panel, "Prestige", "⭐ 声望", 100);
    view->m_PrestigeTxt->Style().color = XUIStyle::PRESTIGE;
    view->m_TimeTxt = Stat(f.panel, "Time", "🕐 课时", 152);
    view->m_GoldTxt = Stat(f.panel, "Gold", "🪙 金币", 204);
    view->m_GoldTxt->Style().color = XUIStyle::GOLD;
    view->m_LikeTxt = Stat(f.panel, "Like", "📚 喜欢", 256);
    // The talent is a sentence: it gets the panel's width, under the picture.
    auto* talent = XUIStyle::Node(f.panel, "Talent", {0.5f, 1}, {528, 72}, {0, -356});
    XUIStyle::AddLabel(XUIStyle::Node(talent, "Caption", {0, 1}, {110, 36}), "✨ 天赋", 24, XUIStyle::BODY,
                       eng::TextAnchor::MiddleLeft)
        ->raycastTarget = false;
    // Next to the caption's 110 the value gets 410 of the 528, and its 72 of height leaves room
    // for a wrapped sentence.
    view->m_TalentTxt = XUIStyle::AddLabel(XUIStyle::Node(talent, "Value", {1, 1}, {410, 72}), "", 24,
                                           XUIStyle::PRESTIGE, eng::TextAnchor::UpperLeft, true);
    view->m_TalentTxt->Style().wrap = true;
    view->m_TalentTxt->raycastTarget = false;

    auto* description = XUIStyle::Node(f.panel, "Description", {0.5f, 1}, {528, 120}, {0, -444});
    view->m_DescriptionTxt = XUIStyle::AddLabel(description, "", 24, XUIStyle::BODY, eng::TextAnchor::UpperLeft);
    view->m_DescriptionTxt->Style().wrap = true;
    view->m_DescriptionTxt->raycastTarget = false;

    auto* tokens = XUIStyle::Node(f.panel, "TokenBox", {0.5f, 0}, {528, 168}, {0, 32});
    XUIStyle::AddLabel(XUIStyle::Node(tokens, "Title", {0.5f, 1}, {528, 40}), "信物", 26, XUIStyle::BODY,
                       eng::TextAnchor::MiddleLeft, true)
        ->raycastTarget = false;
    // All boxes are created up front, and the controller hides those a monster does not need. The
    // step of 132 is a quarter of the row's 528, so the boxes start at 12, 144, 276 and 408;
    // another TOKEN_BOXES needs another step.
    for (size_t i = 0; i < TOKEN_BOXES; ++i) {
        XTokenBox* box = XTokenBox::Create(tokens, 104);
        box->GetGameObject()->GetComponent<eng::RectTransform>()->anchoredPosition = {
            12 + 132.0f * static_cast<float>(i), -20};
        view->m_TokenBoxs[i] = box;
    }
    // The whole row is kept as well, so that title and boxes can be hidden together.
    view->m_TokenBox = tokens;
    return root;
}

void XMonsterInfoPanel::Show() {
    VLUIBaseView::Show();
    XSmallPanelKit::Present(this, m_Panel);
}
