/*
 * Turns the player's market slots and owned textbooks into what the two tabs show, and turns taps
 * into pop-ups and refresh requests. A tap does not change the slots itself: the results come back
 * as CB_ events, whose handlers rebuild or patch the items on view. The panel controller creates
 * both tab controllers once, and created() binds them to a view by Init, then Close, before the
 * first tab is shown. The market countdowns share a one-second timer that Show resumes and Close
 * pauses, while the library puts off its list refresh until it is visible.
 */
#include "game/ui/teaching/XTeachingPanelCtrl.h"

#include "engine/input/InputSimulator.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "framework/schedule/VLSchedule.h"
#include "game/config/XMarketSlotVo.h"
#include "game/config/XMarketSlotVoCfgMgr.h"
#include "game/config/XMaterialVo.h"
#include "game/config/XMaterialVoCfgMgr.h"
#include "game/config/XTeacbookVo.h"
#include "game/config/XTeacbookVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/teaching/XMarketPops.h"
#include "game/ui/video/XVideoRequest.h"
#include "game/ui/widget/XToggleTab.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XMainUD.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/rule/XCalculationFormula.h"
#include "game/userdata/rule/XDefine.h"
#include "game/userdata/rule/XMaterialMgr.h"
#include "game/userdata/time/XTimeMgr.h"

namespace {
using Handler = XEventManager::XEventHandler;

XTeachingPanelCtrl* Panel() { return VLUIMananger::SP()->GetUICtrl<XTeachingPanelCtrl>(XUIDefine::TeachingPanel); }

// Registration happens during static initialisation, so the lambdas look the controller up when
// they run instead of capturing it.
const bool s_TourMarket = XScreenTour::Register(XUIDefine::TeachingPanel, "market", [] {
    XScreenTour::Show(XUIDefine::TeachingPanel);
    if (auto* p = Panel(); p && p->GetView()) p->GetView()->Tabs()[0]->SetIsOn(true);
});
const bool s_TourLibrary = XScreenTour::Register(XUIDefine::TeachingPanel, "market-library", [] {
    XScreenTour::Show(XUIDefine::TeachingPanel);
    if (auto* p = Panel(); p && p->GetView()) p->GetView()->Tabs()[1]->SetIsOn(true);
});
const bool s_TourBuy = XScreenTour::Register(
    XUIDefine::TeachingPanel, "market-buy",
    [] {
        XScreenTour::Show(XUIDefine::TeachingPanel);
        auto* p = Panel();
        if (!p || !p->GetView()) return;
        // The market tab is selected first, so that its box is the active one when the tap lands
        // on the slot's screen point.
        p->GetView()->Tabs()[0]->SetIsOn(true);
        // The first open slot, through a real tap.
        if (XTeachingMarketBox* box = p->Market()->View())
            for (XTeachingPanelMarketItem* item : box->Items())
                if (item->Vo() && item->Vo()->Type == XTeachingPanelMarketItemEnum::Busyness) {
                    eng::InputSimulator::Tap(eng::UITree::ScreenPoint(item->GetGameObject()));
                    break;
                }
    },
    [] {
        // The buy pop-up is closed before the screen is hidden, so it is not left open inside the
        // hidden panel.
        if (auto* p = Panel(); p && p->Market()->View()) p->Market()->View()->MarketBuyPop()->Close();
        XScreenTour::Hide(XUIDefine::TeachingPanel);
    });

int64_t Now() { return XUserDataHooks::Now(); }
} // namespace

// --- market ---

XTeachingMarketBoxCtrl::~XTeachingMarketBoxCtrl() {
    // The schedule and event singletons may already be gone at shutdown, so each is tested before
    // use. Every handler added in Init is removed with the same object and method, since one left
    // behind would call into a destroyed controller.
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
    if (!m_Subscribed || !XEventManager::IsInitialised()) return;
    XEventManager::RemoveEvent(Handler(this, &XTeachingMarketBoxCtrl::OnAllRefresh), XEvent::CB_MarketAllRefresh);
    XEventManager::RemoveEvent(Handler(this, &XTeachingMarketBoxCtrl::OnMarketRefresh), XEvent::CB_MarketRefresh);
    XEventManager::RemoveEvent(Handler(this, &XTeachingMarketBoxCtrl::OnSlotSupplement),
                               XEvent::CB_MarketSlotSupplement);
    XEventManager::RemoveEvent(Handler(this, &XTeachingMarketBoxCtrl::OnSlotUnLock), XEvent::CB_MarketSlotUnLock);
    XEventManager::RemoveEvent(Handler(this, &XTeachingMarketBoxCtrl::OnMarketBuy), XEvent::CB_MarketBuy);
}

void XTeachingMarketBoxCtrl::Init(eng::GameObject* box) {
    XTeachingBoxCtrl::Init(box);
    m_View = box->GetComponent<XTeachingMarketBox>();
    BuildSlots();
    // created() calls Close right after Init, which pauses this timer until the tab is first
    // shown.
    VLSchedule::SP()->AddScheduleTimer(VLLoopHandler(this, &XTeachingMarketBoxCtrl::UpdateTimes), this, 1.0f, true);
    // The event subscriptions belong to this controller and are made once, however many views it
    // is given. The button listeners further down belong to the view, so they are bound on each
    // call.
    if (!m_Subscribed) {
        m_Subscribed = true;
        XEventManager::AddEvent(Handler(this, &XTeachingMarketBoxCtrl::OnAllRefresh), XEvent::CB_MarketAllRefresh);
        XEventManager::AddEvent(Handler(this, &XTeachingMarketBoxCtrl::OnMarketRefresh), XEvent::CB_MarketRefresh);
        XEventManager::AddEvent(Handler(this, &XTeachingMarketBoxCtrl::OnSlotSupplement),
                                XEvent::CB_MarketSlotSupplement);
        XEventManager::AddEvent(Handler(this, &XTeachingMarketBoxCtrl::OnSlotUnLock), XEvent::CB_MarketSlotUnLock);
        XEventManager::AddEvent(Handler(this, &XTeachingMarketBoxCtrl::OnMarketBuy), XEvent::CB_MarketBuy);
    }
    if (XTeachingMarketBox* v = View()) {
        v->RefreshBtn()->AddListener([this] { ClickRefresh(); });
        for (size_t i = 0; i < v->Items().size(); ++i) {
            const auto index = static_cast<int32_t>(i);
            // The index is captured by value and ClickSlot looks the item's data up on each tap,
            // so data replaced by BuildSlots is picked up without binding again.
            v->Items()[i]->Button()->AddListener([this, index] { ClickSlot(index); });
        }
    }
}

// Sets the fields that depend on the slot's state, so Type and MarketSlotVo must be set before the
// call. An open slot gets its material and a price worked out from its buy count; a restocking one
// gets its cooling time and loses both. For a Lock entry nothing is written and the slot is not
// read.
void XTeachingMarketBoxCtrl::Fill(XTeachingPanelMarketItemVo& vo, const std::shared_ptr<XMarketSlotPo>& slot) const {
    if (vo.Type == XTeachingPanelMarketItemEnum::Busyness) {
        vo.MaterialVo = XMaterialVoCfgMgr::SP()->GetConfig(slot->MaterialID());
        // Without a slot configuration there is no base price, and the price becomes 0.
        vo.Money = vo.MarketSlotVo ? XCalculationFormula::MarketPrice(slot->BuyCount(), vo.MarketSlotVo->Money()) : 0;
        vo.CoolingTime = -1;
    } else if (vo.Type == XTeachingPanelMarketItemEnum::Supplement) {
        vo.Money = 0;
        vo.MaterialVo = nullptr;
        vo.CoolingTime = slot->CoolingTime();
    }
}

// Gives every view item a fresh data object, so it can be called again after any slot change.
// Player slots are matched to items by index: with 2 player slots and 6 items, items 0 and 1 take
// their state from the slots and items 2 to 5 are locked.
void XTeachingMarketBoxCtrl::BuildSlots() {
    XTeachingMarketBox* v = View();
    XMainUD* main = XMainDataMgr::MainUD();
    if (!v || !main) return;
    const auto& slots = main->MarketSlots();
    for (size_t i = 0; i < v->Items().size(); ++i) {
        auto vo = std::make_shared<XTeachingPanelMarketItemVo>();
        vo->MarketSlotVo = (*XMarketSlotVoCfgMgr::SP())[static_cast<int>(i)];
        vo->MarketSlotIndex = static_cast<int32_t>(i);
        if (i < slots.size()) {
            // Only a positive cooling time marks a slot as restocking; 0 or less means it is open.
            vo->Type = slots[i]->CoolingTime() > 0 ? XTeachingPanelMarketItemEnum::Supplement
                                                   : XTeachingPanelMarketItemEnum::Busyness;
            Fill(*vo, slots[i]);
        } else {
            vo->Type = XTeachingPanelMarketItemEnum::Lock;
        }
        v->Items()[i]->SetData(vo);
    }
}

void XTeachingMarketBoxCtrl::Show() {
    XTeachingBoxCtrl::Show();
    // The button and the countdowns are brought up to date at once, because they may be stale
    // after the pause and the next tick can be a second away.
    UpdateRefreshBtn();
    UpdateTimes();
    VLSchedule::SP()->ResumeShcedule(VLLoopHandler(this, &XTeachingMarketBoxCtrl::UpdateTimes), this);
}

void XTeachingMarketBoxCtrl::Close() {
    // Pausing keeps the timer registered for the next Show; the destructor is what removes it.
    if (VLSchedule::Exists())
        VLSchedule::SP()->PauseShcedule(VLLoopHandler(this, &XTeachingMarketBoxCtrl::UpdateTimes), this);
    XTeachingBoxCtrl::Close();
}

// The button stays for refresh counts 0 to 4 and disappears at 5. In ClickRefresh, counts 0 to 2
// lead to the gold prompt, 3 and 4 to the video prompt.
void XTeachingMarketBoxCtrl::UpdateRefreshBtn() {
    XMainUD* main = XMainDataMgr::MainUD();
    if (XTeachingMarketBox* v = View(); v && main)
        v->RefreshBtn()->GetGameObject()->SetActive(main->MarketAllRefreshCount() < 5);
}

// The elapsed time is ignored: countdowns are computed from the clock, so paused or late ticks
// cause no drift. One reading of the clock serves the header and all slots, which keeps them in
// step.
void XTeachingMarketBoxCtrl::UpdateTimes(float) {
    XTeachingMarketBox* v = View();
    if (!v) return;
    const int64_t now = Now();
    if (XTimeMgr::Exists()) v->UpdateTimeTxt(XTimeMgr::SP()->NextTime24() - now);
    for (XTeachingPanelMarketItem* item : v->Items()) item->UpdateTime(now);
}

void XTeachingMarketBoxCtrl::ClickSlot(int32_t index) {
    XTeachingMarketBox* v = View();
    if (!v || index < 0 || static_cast<size_t>(index) >= v->Items().size()) return;
    const auto& vo = v->Items()[static_cast<size_t>(index)]->Vo();
    // Only an open slot sells.
    if (!vo || vo->Type != XTeachingPanelMarketItemEnum::Busyness) return;
    XMainUD* main = XMainDataMgr::MainUD();
    bool affordable = false;
    if (vo->MarketSlotVo && vo->MarketSlotVo->Type() == 1)
        affordable = XMaterialMgr::GetMaterialNum(XDefine::ItemID_Paper) > vo->Money;
    else
        affordable = main && main->Gold() > vo->Money;
    // The pop-up opens whether or not the player can pay. Its Money field carries that answer as a
    // flag, not the price.
    XMarketBuyPopVo pop;
    pop.MarketSlotIndex = index;
    pop.IconUrl = vo->MaterialVo ? vo->MaterialVo->IconUrl() : std::string();
    pop.Money = affordable;
    v->MarketBuyPop()->Show(pop);
}

void XTeachingMarketBoxCtrl::ClickRefresh() {
    XTeachingMarketBox* v = View();
    XMainUD* main = XMainDataMgr::MainUD();
    if (!v || !main) return;
    // Each opening starts from the plain prompt, so a top-up offer left from a cancelled attempt
    // cannot turn a gold refresh into a video.
    m_IsVideoToGold = false;
    XMarketRefreshPop* pop = v->MarketRefreshPop();
    pop->Show(
        main->MarketAllRefreshCount() < 3 ? TEXT_GOLD : TEXT_VIDEO, [this] { ConfirmRefresh(); },
        [pop] { pop->Close(); });
}

// Can run twice for one opening of the pop-up. With a refresh count of 1 and 9999 gold, the first
// confirm sets m_IsVideoToGold and swaps the text for the top-up offer; the second starts the
// video and, once watched, sends 1. With 10000 gold the first confirm sends 0 and closes. From a
// count of 3 on, the first confirm starts the video, which sends 2.
void XTeachingMarketBoxCtrl::ConfirmRefresh() {
    XTeachingMarketBox* v = View();
    XMainUD* main = XMainDataMgr::MainUD();
    if (!v || !main) return;
    XMarketRefreshPop* pop = v->MarketRefreshPop();
    if (main->MarketAllRefreshCount() > 2 || m_IsVideoToGold) {
        // Copied because the video ends later, when another ClickRefresh may have cleared the
        // member. The callback captures no controller, so it does not depend on the panel still
        // existing.
        const bool toGold = m_IsVideoToGold;
        pop->Close();
        XVideoRequest::Show(VIDEO_NAME, [toGold](bool watched) {
            if (watched) XEventManager::SendEvent(XEvent::UD_MarketAllRefresh, VLArgs::Of(int32_t(toGold ? 1 : 2)));
        });
        return;
    }
    if (main->Gold() < REFRESH_GOLD) {
        m_IsVideoToGold = true;
        pop->Show(TEXT_TOP_UP, nullptr, nullptr); // the bound listeners stay: the next confirm asks for the video
        return;
    }
    XEventManager::SendEvent(XEvent::UD_MarketAllRefresh, VLArgs::Of(int32_t(0)));
    pop->Close();
}

// Only the button depends on the refresh count; the slots are rebuilt by OnMarketRefresh.
void XTeachingMarketBoxCtrl::OnAllRefresh(const VLArgs&) { UpdateRefreshBtn(); }

void XTeachingMarketBoxCtrl::OnMarketRefresh(const VLArgs&) {
    // The pop-up was filled from a slot that is about to be replaced, so it is closed before the
    // rebuild.
    if (XTeachingMarketBox* v = View()) v->MarketBuyPop()->Close();
    BuildSlots();
    UpdateTimes();
}

// Reopens one restocked slot without rebuilding the others. The existing data object is reused
// because it holds the slot's configuration; a newly made one has none, so Fill gives it a price
// of 0.
void XTeachingMarketBoxCtrl::OnSlotSupplement(const VLArgs& args) {
    XTeachingMarketBox* v = View();
    auto slot = args.GetShared<XMarketSlotPo>(0);
    const int32_t index = args.GetInt(1);
    if (!v || !slot || index < 0 || static_cast<size_t>(index) >= v->Items().size()) return;
    XTeachingPanelMarketItem* item = v->Items()[static_cast<size_t>(index)];
    auto vo = item->Vo() ? item->Vo() : std::make_shared<XTeachingPanelMarketItemVo>();
    vo->Type = XTeachingPanelMarketItemEnum::Busyness;
    Fill(*vo, slot);
    item->SetData(vo);
}

void XTeachingMarketBoxCtrl::OnSlotUnLock(const VLArgs&) { BuildSlots(); }

// The arguments come as index, then slot, the reverse of OnSlotSupplement.
void XTeachingMarketBoxCtrl::OnMarketBuy(const VLArgs& args) {
    XTeachingMarketBox* v = View();
    const int32_t index = args.GetInt(0);
    auto slot = args.GetShared<XMarketSlotPo>(1);
    if (!v || !slot || index < 0 || static_cast<size_t>(index) >= v->Items().size()) return;
    XTeachingPanelMarketItem* item = v->Items()[static_cast<size_t>(index)];
    auto vo = item->Vo();
    if (!vo) return;
    // Type is set first because Fill chooses by it. UpdateTime then shows the countdown at once
    // instead of on the next tick.
    vo->Type = XTeachingPanelMarketItemEnum::Supplement;
    Fill(*vo, slot);
    item->Refresh();
    item->UpdateTime(Now());
}

// --- library ---

XTeachingLibraryBoxCtrl::~XTeachingLibraryBoxCtrl() {
    if (!m_Subscribed || !XEventManager::IsInitialised()) return;
    XEventManager::RemoveEvent(Handler(this, &XTeachingLibraryBoxCtrl::OnTeacbookUnLock), XEvent::CB_TeacbookUnLock);
    XEventManager::RemoveEvent(Handler(this, &XTeachingLibraryBoxCtrl::OnTeacbookUpgrade), XEvent::CB_TeacbookUpgrade);
}

void XTeachingLibraryBoxCtrl::Init(eng::GameObject* box) {
    XTeachingBoxCtrl::Init(box);
    m_View = box->GetComponent<XTeachingLibraryBox>();
    // The total is the size of the configuration table, while Count() is the number of list
    // entries: 3 listed textbooks out of 20 configured read "3/20".
    m_Total = XTeacbookVoCfgMgr::Exists() ? static_cast<int32_t>(XTeacbookVoCfgMgr::SP()->ItemTable().size()) : 0;
    auto items = std::make_shared<std::vector<std::shared_ptr<XTeachingPanelLibraryItemVo>>>();
    if (XMainUD* main = XMainDataMgr::MainUD()) {
        for (const auto& [key, po] : main->Teacbooks()) {
            const XTeacbookVo* cfg = po ? XTeacbookVoCfgMgr::SP()->GetConfig(po->TeacbookID()) : nullptr;
            // Entries without a configuration are left out, since the sort below reads TeacbookVo
            // without a null check.
            if (!cfg) continue;
            auto vo = std::make_shared<XTeachingPanelLibraryItemVo>();
            vo->TeacbookVo = cfg;
            vo->TeacboolPo = po;
            items->push_back(vo);
        }
    }
    if (XTeachingLibraryBox* v = View(); v && v->ScrollRect()) {
        m_Data = std::make_unique<XLoopScrollDataSource<XTeachingPanelLibraryItemVo, int32_t>>(
            v->ScrollRect(), items, [](const auto& a, const auto& b) {
                // Lower levels come first and IDs break ties: level 1 with ID 9 precedes level 2
                // with ID 3.
                if (a->TeacbookVo->Level() != b->TeacbookVo->Level())
                    return a->TeacbookVo->Level() < b->TeacbookVo->Level();
                return a->TeacbookVo->ID() < b->TeacbookVo->ID();
            });
    }
    UpdateStatistics();
    if (!m_Subscribed) {
        m_Subscribed = true;
        XEventManager::AddEvent(Handler(this, &XTeachingLibraryBoxCtrl::OnTeacbookUnLock), XEvent::CB_TeacbookUnLock);
        XEventManager::AddEvent(Handler(this, &XTeachingLibraryBoxCtrl::OnTeacbookUpgrade), XEvent::CB_TeacbookUpgrade);
    }
}

void XTeachingLibraryBoxCtrl::UpdateStatistics() {
    if (XTeachingLibraryBox* v = View())
        v->StatisticsTxt()->SetText(std::to_string(Count()) + "/" + std::to_string(m_Total));
}

void XTeachingLibraryBoxCtrl::Show() {
    XTeachingBoxCtrl::Show();
    // Set before the dirty check, or RequestRefresh would only mark the list dirty again.
    m_IsShow = true;
    if (m_IsDirty) RequestRefresh();
}

void XTeachingLibraryBoxCtrl::Close() {
    m_IsShow = false;
    XTeachingBoxCtrl::Close();
}

// While the tab is hidden, any number of requests collapse into one dirty flag, which the next
// Show turns into a single refresh.
void XTeachingLibraryBoxCtrl::RequestRefresh() {
    if (!m_IsShow) {
        m_IsDirty = true;
        return;
    }
    m_IsDirty = false;
    if (m_Data) m_Data->Refresh();
    UpdateStatistics();
}

void XTeachingLibraryBoxCtrl::OnTeacbookUnLock(const VLArgs& args) {
    auto po = args.GetShared<XTeacbookPo>(0);
    const XTeacbookVo* cfg = po ? XTeacbookVoCfgMgr::SP()->GetConfig(po->TeacbookID()) : nullptr;
    if (!cfg || !m_Data) return;
    auto vo = std::make_shared<XTeachingPanelLibraryItemVo>();
    vo->TeacbookVo = cfg;
    vo->TeacboolPo = po;
    // The entry is added even while the tab is hidden, so no unlock is lost; only the list refresh
    // and the count text wait.
    m_Data->AddVo(vo);
    RequestRefresh();
}

void XTeachingLibraryBoxCtrl::OnTeacbookUpgrade(const VLArgs& args) {
    auto po = args.GetShared<XTeacbookPo>(0);
    if (!po || !m_Data) return;
    // Redraws just this entry. Its Refresh does nothing while it has no View.
    if (auto vo = m_Data->FindVoToID(po->TeacbookID())) vo->Refresh();
}

// --- panel ---

XTeachingPanelCtrl::XTeachingPanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) {
    XTeachingPanel::RegisterTemplate();
    auto market = std::make_unique<XTeachingMarketBoxCtrl>();
    auto library = std::make_unique<XTeachingLibraryBoxCtrl>();
    // The raw pointers are taken before the moves and stay valid, as m_TabCtrl owns the objects.
    // The order of the push_back calls sets the tab indices.
    m_Market = market.get();
    m_Library = library.get();
    m_TabCtrl.push_back(std::move(market));
    m_TabCtrl.push_back(std::move(library));
}

void XTeachingPanelCtrl::created() {
    XTeachingPanel* view = GetView();
    // The tab controllers outlive a view, so the selection made on an earlier one is forgotten.
    m_CurTab = nullptr;
    for (size_t i = 0; i < view->Tabs().size() && i < m_TabCtrl.size(); ++i) {
        m_TabCtrl[i]->Init(view->Boxs()[i]);
        // Leaves the box hidden and, for the market, the timer paused. The tab callback is
        // attached afterwards, so a selection cannot show a box that is not yet set up.
        m_TabCtrl[i]->Close();
        view->Tabs()[i]->Init(static_cast<int32_t>(i), [this](int32_t index) { OnTab(index); });
    }
    if (!view->Tabs().empty()) {
        // A tab that is already on is shown directly, without counting on the toggle to report a
        // change; otherwise SetIsOn leads to OnTab through the callback.
        if (view->Tabs()[0]->IsOn())
            OnTab(0);
        else
            view->Tabs()[0]->SetIsOn(true);
    }
}

void XTeachingPanelCtrl::OnTab(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_TabCtrl.size()) return;
    // Closing first keeps at most one box active. Picking the current tab again closes and reopens
    // it.
    if (m_CurTab) m_CurTab->Close();
    m_CurTab = m_TabCtrl[static_cast<size_t>(index)].get();
    m_CurTab->Show();
}

void XTeachingPanelCtrl::showed() {
    if (m_CurTab) m_CurTab->Show();
}

void XTeachingPanelCtrl::hided() {
    // m_CurTab is kept, so showing the panel again returns to the same tab.
    if (m_CurTab) m_CurTab->Close();
}
