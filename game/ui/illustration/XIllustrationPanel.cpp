/*
 * Builds the collection window in code: a framed panel with a strip of three toggles and, for
 * each, a page holding a count, a caption and a masked list. One loop fills both m_Tabs and
 * m_TabViews, so the same index in each means the same kind, and the controller pairs them with
 * its own tab controllers by that index. Pages leave Build hidden and without entries; the
 * controller supplies the data and picks the page to show.
 */
#include "game/ui/illustration/XIllustrationPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/ui/illustration/XIllustrationBaseItem.h"
#include "game/ui/illustration/XIllustrationMonsterItem.h"
#include "game/ui/illustration/XIllustrationTabBox.h"
#include "game/ui/illustration/XIllustrationTeacherItem.h"
#include "game/ui/illustration/XIllustrationTokenItem.h"
#include "game/ui/info/XInfoFrame.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/widget/XToggleTab.h"

using eng::Color;
using eng::GameObject;

// The cell templates are registered here as well, because the lists in Build refer to them only by
// name.
void XIllustrationPanel::RegisterTemplate() {
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XIllustrationPanel::Build);
    XIllustrationMonsterItem::RegisterTemplate();
    XIllustrationTeacherItem::RegisterTemplate();
    XIllustrationTokenItem::RegisterTemplate();
}

GameObject* XIllustrationPanel::Build(GameObject* parent) {
    constexpr float W = 576, H = 960;
    XInfoFrame frame = XInfoFrame::Build(parent, "XIllustrationPanel", TITLE, {W, H});
    auto* view = frame.root->AddComponent<XIllustrationPanel>();
    view->m_CloseBtn = frame.closeBtn;
    view->m_Backdrop = frame.backdrop;
    view->m_Panel = frame.panel;
    view->m_ItemTemplate = XIllustrationMonsterItem::TEMPLATE;

    // A function-local static, so the sprite is made on the first build and shared by the three
    // tabs and by later builds.
    static const auto tabOn = [] {
        auto s = eng::Sprite::MakeShape("UITabOn", eng::SpriteShape::RoundRect, {96, 56}, XUIStyle::TITLE, 28,
                                        Color::Hex(0xB85A24), 3);
        // Borders of 27 on each side keep the round ends unstretched; of 96 x 56 only the middle
        // 42 x 2 is left to stretch.
        s->slice = {27, 27, 27, 27};
        return s;
    }();
    auto* strip = XUIStyle::Node(frame.panel, "Tabs", {0.5f, 1}, {W - 48, 60}, {0, -92});
    auto* group = strip->AddComponent<eng::ToggleGroup>();
    const char* names[] = {"怪兽", "老师", "信物"};
    // Must stay in the order of names, since both are read with the same index.
    const char* cells[] = {XIllustrationMonsterItem::TEMPLATE, XIllustrationTeacherItem::TEMPLATE,
                           XIllustrationTokenItem::TEMPLATE};
    for (int i = 0; i < 3; ++i) {
        // Tabs start at 0, 180 and 360 and are 164 wide, which leaves gaps of 16 and ends at 524
        // within the strip's 528.
        auto* tab = XUIStyle::Node(strip, names[i], {0, 0.5f}, {164, 56}, {float(i) * 180.0f, 0});
        auto* off = XUIStyle::AddImage(tab, XUIStyle::PillSprite());
        auto* on = XUIStyle::AddImage(XUIStyle::Fill(tab, "On"), tabOn);
        // The overlay covers the whole tab but takes no taps, leaving them to the pill below it.
        on->raycastTarget = false;
        XUIStyle::AddLabel(tab, names[i], 28, XUIStyle::BODY, eng::TextAnchor::MiddleCenter, true, 1.5f,
                           Color::White());
        auto* toggle = tab->AddComponent<eng::Toggle>();
        toggle->targetGraphic = off;
        toggle->graphic = on;
        // The shared group makes the tabs exclusive: switching one on switches the previous one
        // off.
        toggle->SetGroup(group);
        view->m_Tabs.push_back(tab->AddComponent<XToggleTab>());

        // The page is 780 high and begins 164 below the panel's top, so it ends at 944 of 960.
        auto* page =
            XUIStyle::Node(frame.panel, std::string("Page") + names[i], {0.5f, 1}, {W - 48, H - 180}, {0, -164});
        auto* num = XUIStyle::Node(page, "NumTxt", {1, 1}, {200, 40});
        // Placeholder text until the tab's controller sets the real count.
        auto* numTxt = XUIStyle::AddLabel(num, "0/0", 26, XUIStyle::PRESTIGE, eng::TextAnchor::MiddleRight, true);
        XUIStyle::AddLabel(XUIStyle::Node(page, "Caption", {0, 1}, {300, 40}), "已收集", 26, XUIStyle::BODY,
                           eng::TextAnchor::MiddleLeft, true);
        auto* viewport = XUIStyle::Node(page, "ScrollView", {0.5f, 1}, {W - 48, H - 232}, {0, -48});
        viewport->AddComponent<eng::RectMask>();
        viewport->AddComponent<eng::Image>()->color = Color::Hex(0xF3E6C8, 0.6f);
        auto* content = GameObject::Create("Content", viewport);
        eng::EnsureRect(content);
        auto* list = viewport->AddComponent<eng::LoopScrollRect>();
        list->content = content->GetComponent<eng::RectTransform>();
        list->cellTemplate = cells[i];
        // Must equal the height BuildCell gives a cell's root, or rows would overlap or drift
        // apart. The list is 728 high, so about five and a half rows of 132 are visible.
        list->cellHeight = XIllustrationBaseItem::CELL_HEIGHT;
        auto* box = page->AddComponent<XIllustrationTabBox>();
        box->Set(numTxt, list);
        view->m_TabViews.push_back(box);
        // OnTab closes only the page shown before, so a page left active here would stay visible
        // together with the chosen one.
        page->SetActive(false);
    }
    return frame.root;
}

// The pop is applied at each showing, not just after the build, and to the panel alone.
void XIllustrationPanel::Show() {
    VLUIBaseView::Show();
    if (m_Panel) XUIStyle::Pop(m_Panel);
}
