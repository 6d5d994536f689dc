/*
 * Builds the teaching panel with its two boxes, a market grid and a scrolling library of books,
 * and draws their cells from value objects. Market items are built once, one per configured slot;
 * SetData redraws an item and UpdateTime moves just its countdown. Library rows are made from a
 * registered template and reused by the scroll list, which hands them data and takes it back by
 * message. Build keeps the tabs, boxes and pop-ups in the view for its user to fill and bind.
 */
#include "game/ui/teaching/XTeachingPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/event/VLEventManager.h"
#include "framework/ui/VLUIEvent.h"
#include "framework/utility/VLUtility.h"
#include "game/config/XAtlasDefine.h"
#include "game/config/XAtlasManager.h"
#include "game/config/XMarketSlotVo.h"
#include "game/config/XMarketSlotVoCfgMgr.h"
#include "game/config/XMaterialVo.h"
#include "game/config/XTeacbookVo.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/teaching/XMarketPops.h"
#include "game/ui/widget/XToggleTab.h"
#include "game/userdata/XMainPo.h"

using eng::Color;
using eng::GameObject;
using eng::Vec2;

namespace {
constexpr float BODY_W = XUIStylePanel::PANEL_W - 2 * XUIStylePanel::PAD;
// Three columns and two gaps of 12 fill the body exactly: a body of 624 would give slots of 200.
// The grid in XTeachingPanel::Build uses the same 3 and 12, so they must change together.
constexpr float SLOT_W = (BODY_W - 2 * 12) / 3;
constexpr float SLOT_H = 280;
} // namespace

// --- market slot ---

XTeachingPanelMarketItem* XTeachingPanelMarketItem::Build(GameObject* parent, Vec2 pos) {
    auto cell = XUIStylePanel::ListCell(parent, "XTeachingPanelMarketItem", {SLOT_W, SLOT_H}, 96, {0, 1}, pos);
    // With the pivot at the top left, pos is the cell's top left corner, which is what the grid
    // computes.
    eng::EnsureRect(cell.go)->pivot = {0, 1};
    auto* item = cell.go->AddComponent<XTeachingPanelMarketItem>();
    item->m_Button = cell.button;
    item->m_Img = cell.icon;
    item->m_NameTxt = cell.name;
    // The name sits over the price.
    eng::EnsureRect(cell.name->GetGameObject()->GetTransform()->GetParent()->GetGameObject())
        ->Place({0.5f, 0}, {SLOT_W - 12, 34}, {0, 62}, {0.5f, 0});

    item->m_MoneyBox = XUIStyle::Node(cell.go, "MoneyBox", {0.5f, 0}, {SLOT_W - 20, 44}, {0, 12});
    eng::EnsureRect(item->m_MoneyBox)->pivot = {0.5f, 0};
    XUIStyle::AddImage(item->m_MoneyBox, XUIStyle::PillSprite())->raycastTarget = false;
    item->m_MoneyIcon = XUIStyle::AddIcon(item->m_MoneyBox, "🪙", 30, {0, 0.5f}, {8, 0});
    auto* money = XUIStyle::Node(item->m_MoneyBox, "Money", {1, 0.5f}, {SLOT_W - 66, 40}, {-6, 0});
    item->m_MoneyTxt = XUIStyle::AddLabel(money, "", 24, XUIStyle::BODY, eng::TextAnchor::MiddleCenter, true);

    // This overlay, the restock one and the price parts all exist from the start; Refresh picks
    // the set to show by switching them on and off.
    item->m_Lock = XUIStyle::Fill(cell.go, "Lock");
    XUIStyle::AddIcon(item->m_Lock, "🔒", 72, {0.5f, 0.5f}, {0, 20});
    XUIStylePanel::BodyText(item->m_Lock, "LockTxt", "未解锁", {0.5f, 0}, {SLOT_W, 40}, {0, 24}, 22);

    item->m_Supplement = XUIStyle::Fill(cell.go, "Supplement");
    XUIStyle::AddIcon(item->m_Supplement, "⏳", 72, {0.5f, 0.5f}, {0, 30});
    XUIStylePanel::BodyText(item->m_Supplement, "SupplementTxt", "补货中", {0.5f, 0}, {SLOT_W, 34}, {0, 60}, 22);
    // Hangs on the cell and not on the Supplement node, so hiding that node does not hide the
    // countdown; Refresh has to switch it separately.
    item->m_TimeTxt = XUIStylePanel::Countdown(cell.go, "TimeTxt", {0.5f, 0}, {136, 40}, {0, 16}, 24);
    return item;
}

void XTeachingPanelMarketItem::SetData(std::shared_ptr<XTeachingPanelMarketItemVo> vo) {
    m_Vo = std::move(vo);
    Refresh();
}

void XTeachingPanelMarketItem::Refresh() {
    if (!m_Vo) return;
    const auto type = m_Vo->Type;
    const bool open = type == XTeachingPanelMarketItemEnum::Busyness;
    const bool restock = type == XTeachingPanelMarketItemEnum::Supplement;
    m_Lock->SetActive(type == XTeachingPanelMarketItemEnum::Lock);
    m_Supplement->SetActive(restock);
    // The parent is switched rather than the text, so that the box around the countdown goes with
    // it.
    m_TimeTxt->GetGameObject()->GetTransform()->GetParent()->GetGameObject()->SetActive(restock);
    m_NameTxt->GetGameObject()->SetActive(open);
    m_Img->GetGameObject()->SetActive(open);
    m_MoneyBox->SetActive(open);
    // A locked or restocking slot keeps its old name, price and picture, but they are hidden and
    // are set anew once it opens.
    if (!open) return;
    m_MoneyTxt->SetText(VLUtility::MoneyToString(m_Vo->Money));
    const bool paper = m_Vo->MarketSlotVo && m_Vo->MarketSlotVo->Type() == 1;
    // The null matters: an item is redrawn in place, and without it the paper would stay after a
    // change to a slot of another type. A slot without a table row keeps the coin.
    m_MoneyIcon->overrideSprite = paper ? XUIStyle::EmojiSprite("📃", 30) : nullptr;
    if (m_Vo->MaterialVo) {
        m_NameTxt->SetText(m_Vo->MaterialVo->Name());
        if (XAtlasManager::Exists())
            XAtlasManager::SP()->SetImage(m_Img, XAtlasDefine::MaterialAtlasID, m_Vo->MaterialVo->IconUrl());
    }
}

void XTeachingPanelMarketItem::UpdateTime(int64_t now) {
    if (!m_Vo || m_Vo->Type != XTeachingPanelMarketItemEnum::Supplement) return;
    const int64_t cooling = m_Vo->MarketSlotVo ? m_Vo->MarketSlotVo->CoolingTime() : 0;
    // The time left is the row's cooling span plus the stored start, less now: a span of 600 from
    // 1000 leaves 150 at 1450. Past the end the value turns negative and is handed on like that.
    XUIStylePanel::SetCountdown(m_TimeTxt, cooling + m_Vo->CoolingTime - now, true);
}

void XTeachingMarketBox::UpdateTimeTxt(int64_t seconds) {
    if (m_TimeTxt) m_TimeTxt->SetText("每日刷新  " + XUIStylePanel::CountdownString(seconds, true));
}

// --- library ---

int32_t XTeachingPanelLibraryItemVo::KeyID() const { return TeacbookVo ? TeacbookVo->ID() : 0; }

void XTeachingPanelLibraryItem::RegisterTemplate() {
    if (eng::Prefabs::Has(TEMPLATE)) return;
    eng::Prefabs::Register(TEMPLATE, [](GameObject* parent) {
        auto cell = XUIStylePanel::ListCell(parent, "XTeachingPanelLibraryItem", {BODY_W, HEIGHT}, 96);
        auto* item = cell.go->AddComponent<XTeachingPanelLibraryItem>();
        item->m_Cell = cell;
        auto* level = XUIStyle::Node(cell.go, "Level", {0, 0}, {200, 36}, {96 + 32, 16});
        item->m_Level = XUIStyle::AddLabel(level, "", 26, XUIStyle::GOLD, eng::TextAnchor::MiddleLeft, true, 1.5f);
        item->m_Tag = XUIStyle::Node(cell.go, "Tag", {1, 0.5f}, {120, 48}, {-20, 0});
        XUIStyle::AddImage(item->m_Tag, XUIStyle::TitleSprite())->raycastTarget = false;
        XUIStyle::AddLabel(item->m_Tag, "满级", 24, Color::White(), eng::TextAnchor::MiddleCenter, true);
        // Bound once per cell: Click reads the data at the moment of the click, so the same
        // listener serves whichever book the reused cell shows.
        eng::Ref<XTeachingPanelLibraryItem> self(item);
        cell.button->AddListener([self] {
            if (self) self->Click();
        });
        return cell.go;
    });
}

void XTeachingPanelLibraryItem::OnMessage(const std::string& name, const std::any& arg) {
    if (name == "ScrollCellContent") {
        // The pointer form of any_cast yields null for another type instead of throwing. Such a
        // message, or an empty pointer, leaves the cell with its former data.
        auto vo = std::any_cast<std::shared_ptr<XTeachingPanelLibraryItemVo>>(&arg);
        if (!vo || !*vo) return;
        // The link is cleared just when it still points here. If book A has already moved to
        // another cell, its View names that cell, and clearing it while this one takes book B
        // would cut A off from the cell that shows it.
        if (m_Vo && m_Vo->View == this) m_Vo->View = nullptr;
        m_Vo = *vo;
        m_Vo->View = this;
        Refresh();
    } else if (name == "ScrollCellReturn") {
        if (m_Vo && m_Vo->View == this) m_Vo->View = nullptr;
        // Drops this cell's share of the data and leaves a returned cell deaf to clicks and
        // refreshes.
        m_Vo.reset();
    }
}

void XTeachingPanelLibraryItem::Refresh() {
    if (!m_Vo || !m_Vo->TeacbookVo) return;
    // A book without a player record counts as level 0.
    const int32_t playerLevel = m_Vo->TeacboolPo ? m_Vo->TeacboolPo->Level() : 0;
    // The tag appears from level 5 on; level 4 still hides it.
    m_Tag->SetActive(playerLevel > 4);
    m_Cell.name->SetText(m_Vo->TeacbookVo->Name());
    std::string stars;
    // The stars come from the book's table level and stop at five, while the number after them is
    // the player's level: a level 3 book at player level 2 reads "★★★  Lv.2".
    for (int i = 0; i < m_Vo->TeacbookVo->Level() && i < 5; ++i) stars += "★";
    m_Level->SetText(stars + "  Lv." + std::to_string(playerLevel));
    if (XAtlasManager::Exists())
        XAtlasManager::SP()->SetImage(m_Cell.icon, XAtlasDefine::TeacbookIconAtlasID, m_Vo->TeacbookVo->IconUrl());
}

void XTeachingPanelLibraryItem::Click() {
    if (!m_Vo) return;
    // The player's record goes along even when it is null, so the info screen can be asked for a
    // book without one.
    VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIShow,
                                       VLArgs::Of(XUIDefine::TeacbookInfoPanel, m_Vo->TeacbookVo, m_Vo->TeacboolPo));
}

void XTeachingLibraryBox::Start() {
    // The first fill waits for Start because Build sets the scroll list up only after adding this
    // component.
    if (m_ScrollRect) m_ScrollRect->RefillCells(0);
}

// --- panel ---

void XTeachingPanel::RegisterTemplate() {
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XTeachingPanel::Build);
    // The list in Build refers to its row template by name, so both are registered together.
    XTeachingPanelLibraryItem::RegisterTemplate();
}

GameObject* XTeachingPanel::Build(GameObject* parent) {
    auto* root = XUIStyle::Fill(parent, "XTeachingPanel");
    auto* view = root->AddComponent<XTeachingPanel>();
    eng::Ref<XTeachingPanel> self(view);
    view->m_Frame = XUIStylePanel::PanelFrame(root, TITLE, HEIGHT, [self] {
        if (self) self->CloseView();
    });
    GameObject* body = view->m_Frame.body;
    const float bodyH = HEIGHT - (4 + XUIStylePanel::TITLE_H + XUIStylePanel::PAD) - XUIStylePanel::PAD;
    view->m_Tabs = XUIStylePanel::PillTabs(body, {"市场", "图书馆"}, {0.5f, 1}, {0, 0}, 200);
    // The boxes stand on the bottom edge of the body, so the 72 units taken off here stay free at
    // the top for the tabs.
    const float boxH = bodyH - 56 - 16;

    // Market.
    auto* market = XUIStyle::Node(body, "MarketBox", {0.5f, 0}, {BODY_W, boxH});
    eng::EnsureRect(market)->pivot = {0.5f, 0};
    auto* m = market->AddComponent<XTeachingMarketBox>();
    auto* time = XUIStyle::Node(market, "TimeTxt", {0, 1}, {BODY_W - 200, 64}, {0, 0});
    eng::EnsureRect(time)->pivot = {0, 1};
    XUIStyle::AddIcon(time, "⏱️", 34, {0, 0.5f}, {0, 0});
    m->m_TimeTxt = XUIStyle::AddLabel(time, "", 26, XUIStyle::BODY, eng::TextAnchor::MiddleLeft, true);
    eng::EnsureRect(m->m_TimeTxt->GetGameObject())->Stretch({42, 0}, {0, 0});
    auto refresh =
        XUIStylePanel::Action(market, "RefreshBtn", "刷新", XUIStylePanel::Kind::Secondary, {1, 1}, {180, 64}, {0, 0});
    eng::EnsureRect(refresh.Go())->pivot = {1, 1};
    m->m_RefreshBtn = refresh.button;
    // The number of items is fixed at build time from the slot table; without its manager the
    // market has none.
    const int slots = XMarketSlotVoCfgMgr::Exists() ? XMarketSlotVoCfgMgr::SP()->Count() : 0;
    for (int i = 0; i < slots; ++i) {
        const float x = static_cast<float>(i % 3) * (SLOT_W + 12);
        // Integer division gives the row and the remainder the column: slot 4 lands in column 1,
        // row 1, at x = SLOT_W + 12 and y = -80 - 292 = -372.
        const float y = -80 - static_cast<float>(i / 3) * (SLOT_H + 12);
        m->m_Items.push_back(XTeachingPanelMarketItem::Build(market, {x, y}));
    }
    auto* note = XUIStyle::Node(market, "Note", {0.5f, 0}, {BODY_W, 60}, {0, 8});
    XUIStyle::AddLabel(note, "研究教材需要材料，卖完的格子会按时补货。", 22, Color::Hex(0x7A5A40));
    // The pop-ups cover the whole screen, over the panel.
    m->m_MarketBuyPop = XMarketBuyPop::Build(root);
    m->m_MarketRefreshPop = XMarketRefreshPop::Build(root);

    // Library.
    auto* library = XUIStyle::Node(body, "LibraryBox", {0.5f, 0}, {BODY_W, boxH});
    eng::EnsureRect(library)->pivot = {0.5f, 0};
    auto* l = library->AddComponent<XTeachingLibraryBox>();
    XUIStylePanel::SectionTitle(library, "已收集的教材", {0, 1}, {300, 48}, {0, 0});
    auto* stats = XUIStyle::Node(library, "StatisticsTxt", {1, 1}, {200, 48}, {0, 0});
    l->m_StatisticsTxt = XUIStyle::AddLabel(stats, "0/0", 28, XUIStyle::BODY, eng::TextAnchor::MiddleRight, true);
    auto* listGo = XUIStyle::Node(library, "List", {0.5f, 0}, {BODY_W, boxH - 64});
    eng::EnsureRect(listGo)->pivot = {0.5f, 0};
    // Fully transparent, yet still a graphic that can be hit, so a drag that begins in a gap
    // between rows can reach the list.
    XUIStyle::AddImage(listGo, nullptr, eng::ImageType::Simple)->color = Color(0, 0, 0, 0);
    listGo->AddComponent<eng::RectMask>();
    auto* content = XUIStyle::Node(listGo, "Content", {0.5f, 1}, {BODY_W, 0});
    // Starts at height 0 with the pivot on its top edge, so added height extends downwards and the
    // first row stays at the top.
    eng::EnsureRect(content)->pivot = {0.5f, 1};
    l->m_ScrollRect = listGo->AddComponent<eng::LoopScrollRect>();
    l->m_ScrollRect->content = eng::EnsureRect(content);
    l->m_ScrollRect->cellTemplate = XTeachingPanelLibraryItem::TEMPLATE;
    // Taken from the constant the row template is built with; a different value would make rows
    // overlap or drift apart.
    l->m_ScrollRect->cellHeight = XTeachingPanelLibraryItem::HEIGHT;
    l->m_ScrollRect->spacing = 12;

    // Same order as the tab labels, so one index means the same page in both.
    view->m_Boxs = {market, library};
    return root;
}

void XTeachingPanel::Show() {
    VLUIBaseView::Show();
    // Applied to the framed panel alone and not to the root, which also carries the market
    // pop-ups.
    if (m_Frame.panel) XUIStyle::Pop(m_Frame.panel);
}
