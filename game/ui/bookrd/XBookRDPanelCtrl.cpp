/*
 * Runs the research of one office desk: a recipe of one teacher and two materials is filled, sent
 * as a command, and the panel is redrawn when the answer arrives. A tap on a box shows one of the
 * two list controllers; the tap on a cell comes back as an event, fills the box and moves on to
 * the next empty one. A research record locks the boxes and shows its items, while without one
 * they are free to fill. Picks lower only the counts on display until Develop sends them or
 * GiveBack returns them. The lists and listeners are set up in created, before showed binds a
 * desk.
 */
#include "game/ui/bookrd/XBookRDPanelCtrl.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "framework/audio/VLAudioManager.h"
#include "framework/schedule/VLSchedule.h"
#include "game/config/XAtlasDefine.h"
#include "game/config/XMaterialVo.h"
#include "game/config/XMaterialVoCfgMgr.h"
#include "game/config/XTeacbookVo.h"
#include "game/config/XTeacbookVoCfgMgr.h"
#include "game/config/XTeacherVo.h"
#include "game/config/XTeacherVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/teaching/XMarketPops.h"
#include "game/ui/video/XVideoRequest.h"
#include "game/userdata/XBookRDType.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XMainUD.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/rule/XCalculationFormula.h"
#include "game/userdata/rule/XDefine.h"
#include "game/userdata/rule/XMaterialMgr.h"
#include "game/userdata/rule/XTeacbookMergeMSG.h"

namespace {
using Handler = XEventManager::XEventHandler;

XBookRDPanelCtrl* Panel() { return VLUIMananger::SP()->GetUICtrl<XBookRDPanelCtrl>(XUIDefine::BookRDPanel); }
// Goes through the input system at the object's place on screen, so the tour follows the same path
// as a finger.
void TapUI(const eng::GameObject* go) { eng::InputSimulator::Tap(eng::UITree::ScreenPoint(go)); }

// The demo player researches at 20101; 20102 is idle, filled here through real taps.
const bool s_TourRunning = XScreenTour::Register(XUIDefine::BookRDPanel, "research-running",
                                                 [] { XScreenTour::Show(XUIDefine::BookRDPanel, int32_t(20101)); });
const bool s_TourChoose = XScreenTour::Register(
    XUIDefine::BookRDPanel, "research-choose",
    [] {
        XScreenTour::Show(XUIDefine::BookRDPanel, int32_t(20102));
        // Box 1 is the first material box. The teacher box opens by itself, so this tap is what
        // brings up the material list.
        if (auto* p = Panel(); p && p->GetView()) TapUI(p->GetView()->SelectBoxs()[1]->GetGameObject());
    },
    {}, 1.0f);

int64_t Now() { return XUserDataHooks::Now(); }
bool Free(const std::shared_ptr<XBookRDTeacherItemVo>& vo) { return vo && vo->Activity() == 0; }
} // namespace

// --- teacher list ---

XBookRDTSRCtrl::~XBookRDTSRCtrl() {
    // At the end of the program the singletons may be gone first, so both are tested before use.
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
    if (!m_Subscribed || !XEventManager::IsInitialised()) return;
    XEventManager::RemoveEvent(Handler(this, &XBookRDTSRCtrl::OnTeacherUnLock), XEvent::CB_TeacherUnLock);
    XEventManager::RemoveEvent(Handler(this, &XBookRDTSRCtrl::OnCoolTime), XEvent::CB_TeacherCoolTime);
}

// Free teachers come first, then the researching or resting ones, then those on a work task; among
// these the shorter countdown leads. After that the higher level wins, then the lower id. So a
// free level 5 stands before a free level 3, and both before a level 9 at work. The id settles
// ties, which keeps cells from changing places between refreshes.
bool XBookRDTSRCtrl::Order(const Vo& a, const Vo& b) {
    if (a->Activity() != b->Activity()) return a->Activity() < b->Activity();
    if (a->Activity() == 2 && a->CountdownTime != b->CountdownTime) return a->CountdownTime < b->CountdownTime;
    const int la = a->TeacherVo ? a->TeacherVo->Level() : 0, lb = b->TeacherVo ? b->TeacherVo->Level() : 0;
    if (la != lb) return la > lb;
    return a->KeyID() < b->KeyID();
}

// Binds the list to a view and collects the teachers. It may run again for a new view: entries and
// cells start afresh, while m_Subscribed prevents a second subscription.
void XBookRDTSRCtrl::Init(const XUIStylePanel::List& list, eng::GameObject* root) {
    m_List = list;
    m_Root = root;
    m_Items.clear();
    m_Items.reserve(20);
    // Only forgets the cells; the objects belong to the list content they were built in.
    m_Cells.clear();
    if (XMainUD* main = XMainDataMgr::MainUD()) {
        const int64_t now = Now();
        for (const auto& [key, po] : main->Teachers()) {
            const XTeacherVo* cfg = po ? XTeacherVoCfgMgr::SP()->GetConfig(po->TeacherID()) : nullptr;
            // Teachers without config are left out, so later code can use TeacherVo.
            if (!cfg) continue;
            auto vo = std::make_shared<XBookRDTeacherItemVo>();
            vo->TeacherVo = cfg;
            vo->TeacherPo = po;
            vo->CountdownTime = po->DevTime() + po->DevTiming() - now;
            m_Items.push_back(vo);
        }
    }
    // Cells are not built here but at the first Show.
    m_IsDirty = true;
    // One timer serves all entries. Show resumes it and Hide pauses it, so a hidden list doesn't
    // count.
    VLSchedule::SP()->AddScheduleTimer(VLLoopHandler(this, &XBookRDTSRCtrl::Tick), this, 1.0f, true);
    if (!m_Subscribed) {
        m_Subscribed = true;
        XEventManager::AddEvent(Handler(this, &XBookRDTSRCtrl::OnTeacherUnLock), XEvent::CB_TeacherUnLock);
        XEventManager::AddEvent(Handler(this, &XBookRDTSRCtrl::OnCoolTime), XEvent::CB_TeacherCoolTime);
    }
}

XBookRDTSRCtrl::Vo XBookRDTSRCtrl::Find(int32_t teacherID) const {
    for (const Vo& vo : m_Items)
        if (vo->KeyID() == teacherID) return vo;
    return nullptr;
}

// Tick comes after Refresh, because an entry updates its countdown only once it has a cell.
// Calling it here gives current times at once instead of after the first interval.
void XBookRDTSRCtrl::Show() {
    if (m_Root) m_Root->SetActive(true);
    m_IsShow = true;
    if (m_IsDirty) Refresh();
    Tick();
    VLSchedule::SP()->ResumeShcedule(VLLoopHandler(this, &XBookRDTSRCtrl::Tick), this);
}

void XBookRDTSRCtrl::Hide() {
    // Hide can also run while the program closes, hence the test for the scheduler.
    if (VLSchedule::Exists()) VLSchedule::SP()->PauseShcedule(VLLoopHandler(this, &XBookRDTSRCtrl::Tick), this);
    m_IsShow = false;
    if (m_Root) m_Root->SetActive(false);
}

// A hidden list only remembers that it is outdated, so several events while hidden cost one
// refresh at the next Show.
void XBookRDTSRCtrl::RequestRefresh() {
    if (m_IsShow)
        Refresh();
    else
        m_IsDirty = true;
}

void XBookRDTSRCtrl::Refresh() {
    m_IsDirty = false;
    // The entries are sorted even without a list content; only the cells need one.
    std::stable_sort(m_Items.begin(), m_Items.end(), &XBookRDTSRCtrl::Order);
    if (!m_List.content) return;
    while (m_Cells.size() < m_Items.size()) m_Cells.push_back(XBookRDTeacherItem::Build(m_List.content));
    // Cells are added as needed and never removed. With 5 cells and 4 entries the fifth is
    // switched off and waits for the next teacher.
    for (size_t i = 0; i < m_Cells.size(); ++i) {
        m_Cells[i]->GetGameObject()->SetActive(i < m_Items.size());
        if (i < m_Items.size()) m_Cells[i]->SetVo(m_Items[i]);
    }
    // Runs after the cells have been switched on or off, so the layout meets the final set.
    XUIStylePanel::LayoutColumns(m_List, 144);
}

void XBookRDTSRCtrl::Tick(float) {
    // One time for the whole pass, so all countdowns agree.
    const int64_t now = Now();
    for (const Vo& vo : m_Items) vo->UpdateCoolTime(now);
}

// Argument 0 is the teacher's id. A teacher already listed is skipped, so a repeated event makes
// no duplicate.
void XBookRDTSRCtrl::OnTeacherUnLock(const VLArgs& args) {
    XMainUD* main = XMainDataMgr::MainUD();
    auto po = main ? main->GetTeacherPo(args.GetInt(0)) : nullptr;
    const XTeacherVo* cfg = po ? XTeacherVoCfgMgr::SP()->GetConfig(po->TeacherID()) : nullptr;
    if (!cfg || Find(po->TeacherID())) return;
    auto vo = std::make_shared<XBookRDTeacherItemVo>();
    vo->TeacherVo = cfg;
    vo->TeacherPo = po;
    // Its CountdownTime stays 0 until a tick computes it, which happens only if the teacher is
    // cooling.
    m_Items.push_back(vo);
    RequestRefresh();
}

// A change of state also moves the teacher in the order, so the list is sorted again and not just
// redrawn.
void XBookRDTSRCtrl::OnCoolTime(const VLArgs&) { RequestRefresh(); }

// --- material list ---

XBookRDMSRCtrl::~XBookRDMSRCtrl() {
    if (!m_Subscribed || !XEventManager::IsInitialised()) return;
    XEventManager::RemoveEvent(Handler(this, &XBookRDMSRCtrl::OnMaterialUpdate), XEvent::CB_MaterialUpdate);
}

void XBookRDMSRCtrl::Init(const XUIStylePanel::List& list, eng::GameObject* root) {
    m_List = list;
    m_Root = root;
    m_Items.clear();
    m_Items.reserve(16);
    m_Cells.clear();
    if (XMainUD* main = XMainDataMgr::MainUD()) {
        for (const auto& po : main->Materials()) {
            const XMaterialVo* cfg = po ? XMaterialVoCfgMgr::SP()->GetConfig(po->MaterialID()) : nullptr;
            // Only materials of Type 0 that the player has in stock are listed. OnMaterialUpdate
            // applies the same Type test and has to stay in step.
            if (!cfg || cfg->Type() != 0 || po->Quantity() <= 0) continue;
            auto vo = std::make_shared<XBookRDMaterialVo>();
            vo->MaterialVo = cfg;
            // A copy on purpose of the picks: putting a unit in a box lowers this number, not the
            // player's stock.
            vo->Num = po->Quantity();
            m_Items.push_back(vo);
        }
    }
    m_IsDirty = true;
    if (!m_Subscribed) {
        m_Subscribed = true;
        XEventManager::AddEvent(Handler(this, &XBookRDMSRCtrl::OnMaterialUpdate), XEvent::CB_MaterialUpdate);
    }
}

XBookRDMSRCtrl::Vo XBookRDMSRCtrl::Find(int32_t materialID) const {
    for (const Vo& vo : m_Items)
        if (vo->KeyID() == materialID) return vo;
    return nullptr;
}

// No timer here, unlike the teacher list: material counts change only through events and picks.
void XBookRDMSRCtrl::Show() {
    if (m_Root) m_Root->SetActive(true);
    m_IsShow = true;
    if (m_IsDirty) Refresh();
}

void XBookRDMSRCtrl::Hide() {
    m_IsShow = false;
    if (m_Root) m_Root->SetActive(false);
}

void XBookRDMSRCtrl::RequestRefresh() {
    if (m_IsShow)
        Refresh();
    else
        m_IsDirty = true;
}

void XBookRDMSRCtrl::Refresh() {
    m_IsDirty = false;
    // Lower Priority first; the stable sort leaves materials of equal priority in their present
    // order.
    std::stable_sort(m_Items.begin(), m_Items.end(),
                     [](const Vo& a, const Vo& b) { return a->MaterialVo->Priority() < b->MaterialVo->Priority(); });
    if (!m_List.content) return;
    while (m_Cells.size() < m_Items.size()) m_Cells.push_back(XBookRDMaterialItem::Build(m_List.content));
    for (size_t i = 0; i < m_Cells.size(); ++i) {
        m_Cells[i]->GetGameObject()->SetActive(i < m_Items.size());
        if (i < m_Items.size()) m_Cells[i]->SetVo(m_Items[i]);
    }
    XUIStylePanel::LayoutColumns(m_List, 144);
}

// Argument 0 is the kind of change, 2 the material's id and 3 the count. The count is taken as the
// new total and replaces Num, it is not added to it.
void XBookRDMSRCtrl::OnMaterialUpdate(const VLArgs& args) {
    const auto kind = args.GetEnum<XMaterialUpdateEnum>(0);
    const int32_t id = args.GetInt(2);
    const int32_t count = args.GetInt(3);
    const XMaterialVo* cfg = XMaterialVoCfgMgr::SP()->GetConfig(id);
    if (!cfg || cfg->Type() != 0) return;
    Vo vo = Find(id);
    // A known material only needs its number redrawn. A new one changes the order, so the list has
    // to be refreshed.
    if (kind == XMaterialUpdateEnum::Add) {
        if (vo) {
            vo->Num = count;
            vo->UpdateNumTxt();
        } else {
            vo = std::make_shared<XBookRDMaterialVo>();
            vo->MaterialVo = cfg;
            vo->Num = count;
            m_Items.push_back(vo);
            RequestRefresh();
        }
    } else if (vo) {
        // Units are left, so the entry stays where it is. At zero it leaves the list altogether,
        // unlike an entry brought to zero by a pick.
        if (count > 0) {
            vo->Num = count;
            vo->UpdateNumTxt();
        } else {
            // The cell is switched off directly, because a hidden list postpones its refresh.
            if (vo->View) vo->View->GetGameObject()->SetActive(false);
            // vo is a separate shared pointer, so the entry survives its removal from the vector
            // until this method ends.
            std::erase(m_Items, vo);
            RequestRefresh();
        }
    }
}

// --- panel ---

XBookRDPanelCtrl::XBookRDPanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) { XBookRDPanel::RegisterTemplate(); }

XBookRDPanelCtrl::~XBookRDPanelCtrl() {
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
    if (!m_Subscribed || !XEventManager::IsInitialised()) return;
    XEventManager::RemoveEvent(Handler(this, &XBookRDPanelCtrl::OnTeacherClick), XEvent::XBookRDTeacherItem_Click);
    XEventManager::RemoveEvent(Handler(this, &XBookRDPanelCtrl::OnMaterialClick), XEvent::XBookRDMaterialItem_Click);
    XEventManager::RemoveEvent(Handler(this, &XBookRDPanelCtrl::OnMerge), XEvent::CB_TeacbookMerge);
    XEventManager::RemoveEvent(Handler(this, &XBookRDPanelCtrl::OnSpeedUp), XEvent::CB_TeacbookMergeSpeedUp);
    XEventManager::RemoveEvent(Handler(this, &XBookRDPanelCtrl::OnResult), XEvent::CB_TeacbookMergeResult);
}

// Runs once the view exists. The desk isn't known yet, so the listeners read m_OfficeDeskType when
// tapped, not here.
void XBookRDPanelCtrl::created() {
    XBookRDPanel* view = GetView();
    m_TeachingRDTSRCtrl.Init(view->TeacherScrollRect(), view->TeacherListRoot());
    m_TeachingRDMSRCtrl.Init(view->MaterialScrollRect(), view->MaterialListRoot());
    for (XTeachingRDSelectBox* box : view->SelectBoxs()) box->Button()->AddListener([this, box] { ClickBox(box); });
    view->DevelopBtn().button->AddListener([this] { ClickDevelop(); });
    view->RDResultBtn().button->AddListener(
        [this] { XEventManager::SendEvent(XEvent::UD_TeacbookMergeResult, VLArgs::Of(m_OfficeDeskType, IsGuide)); });
    // The last argument tells how the speed-up is paid for: false here for gold, true below after
    // a watched video.
    view->GoldSpeedUpBtn().button->AddListener(
        [this] { XEventManager::SendEvent(XEvent::UD_TeacbookMergeSpeedUp, VLArgs::Of(m_OfficeDeskType, false)); });
    view->VideoSpeedUpBtn().button->AddListener([this] {
        // The desk is copied when the video starts. The reward thus goes to that desk even if the
        // panel shows another one by the time the video ends.
        const int32_t desk = m_OfficeDeskType;
        XVideoRequest::Show(VIDEO_SPEED, [desk](bool watched) {
            if (watched) XEventManager::SendEvent(XEvent::UD_TeacbookMergeSpeedUp, VLArgs::Of(desk, true));
        });
    });
    if (!m_Subscribed) {
        m_Subscribed = true;
        XEventManager::AddEvent(Handler(this, &XBookRDPanelCtrl::OnTeacherClick), XEvent::XBookRDTeacherItem_Click);
        XEventManager::AddEvent(Handler(this, &XBookRDPanelCtrl::OnMaterialClick), XEvent::XBookRDMaterialItem_Click);
        XEventManager::AddEvent(Handler(this, &XBookRDPanelCtrl::OnMerge), XEvent::CB_TeacbookMerge);
        XEventManager::AddEvent(Handler(this, &XBookRDPanelCtrl::OnSpeedUp), XEvent::CB_TeacbookMergeSpeedUp);
        XEventManager::AddEvent(Handler(this, &XBookRDPanelCtrl::OnResult), XEvent::CB_TeacbookMergeResult);
    }
    VLSchedule::SP()->AddScheduleTimer(VLLoopHandler(this, &XBookRDPanelCtrl::Tick), this, 1.0f, true);
    // Nothing is picked yet, so this disables the develop button and shows the placeholder cost.
    CostCheck();
}

void XBookRDPanelCtrl::showed() {
    const VLArgs* args = UserData();
    // Argument 0 has to be the desk's furniture type. Without it the desk and record of the last
    // showing stay as they are and nothing is redrawn.
    if (!args || !args->IsInt(0)) {
        eng::ErrorLog("book research panel: shown without an office desk type");
        return;
    }
    m_OfficeDeskType = args->GetInt(0);
    XMainUD* main = XMainDataMgr::MainUD();
    // No record means no research at this desk, and the panel opens for choosing.
    m_BookRDPo = main ? main->GetBookRDPo(m_OfficeDeskType) : nullptr;
    Redraw();
    VLSchedule::SP()->ResumeShcedule(VLLoopHandler(this, &XBookRDPanelCtrl::Tick), this);
    // Fills the countdown at once; the timer alone would leave the old text up to its next tick.
    Tick();
}

void XBookRDPanelCtrl::hided() {
    // Picks that were not sent go back first, so the next showing starts with full counts and an
    // empty recipe.
    GiveBack();
    if (VLSchedule::Exists()) VLSchedule::SP()->PauseShcedule(VLLoopHandler(this, &XBookRDPanelCtrl::Tick), this);
    if (XBookRDPanel* view = GetView()) {
        view->TeacbookMergePop()->Close();
        view->MarketRefreshPop()->Close();
    }
}

// UpdateButtons takes 0 as choosing, 1 as running and 2 as ready to collect. A missing record
// counts as 0.
int32_t XBookRDPanelCtrl::State() const { return m_BookRDPo ? m_BookRDPo->RDType() : 0; }

// Brings the boxes, lists and buttons in line with m_BookRDPo, which the caller has to set
// beforehand.
void XBookRDPanelCtrl::Redraw() {
    XBookRDPanel* view = GetView();
    if (!view) return;
    if (m_BookRDPo) {
        const auto& items = m_BookRDPo->RDItems();
        // Item 0 is the teacher's id and the others are material ids, in the order Develop sends
        // them. The loop stops at the shorter of items and boxes.
        for (size_t i = 0; i < items.size() && i < view->SelectBoxs().size(); ++i) {
            if (i == 0) {
                const XTeacherVo* t = XTeacherVoCfgMgr::SP()->GetConfig(items[0]);
                // Without config the name is empty, and ChangeImg then shows the placeholder.
                view->SelectBoxs()[0]->ChangeImg(t ? t->IconUrl() : "", XAtlasDefine::TeacherIconAtlasID);
            } else {
                const XMaterialVo* m = XMaterialVoCfgMgr::SP()->GetConfig(items[i]);
                view->SelectBoxs()[i]->ChangeImg(m ? m->IconUrl() : "", XAtlasDefine::MaterialAtlasID);
            }
            view->SelectBoxs()[i]->SetSelected(false);
        }
        m_TeachingRDTSRCtrl.Hide();
        m_TeachingRDMSRCtrl.Hide();
        m_CurSelectBox = nullptr;
    } else {
        // Also resets the current box, so the search that follows starts at the teacher box.
        ClearBoxes(true);
        // Nothing to think about first: the teacher box is open with its list.
        SelectNextEmptyBox();
    }
    UpdateButtons(State());
}

void XBookRDPanelCtrl::SelectNextEmptyBox() {
    XBookRDPanel* view = GetView();
    if (!view || m_BookRDPo) return;
    const auto& boxes = view->SelectBoxs();
    auto at = std::find(boxes.begin(), boxes.end(), m_CurSelectBox);
    // From the box just filled onwards, then from the first: the next one still empty.
    const size_t from = at == boxes.end() ? 0 : static_cast<size_t>(at - boxes.begin());
    // Goes once around all boxes. With box 1 just filled it tests 1, 2 and then 0. If all are
    // filled nothing changes: the current box stays chosen, and another tap on a cell replaces its
    // pick.
    for (size_t k = 0; k < boxes.size(); ++k) {
        XTeachingRDSelectBox* box = boxes[(from + k) % boxes.size()];
        if (!box->HasImg()) {
            if (box != m_CurSelectBox) ClickBox(box);
            return;
        }
    }
}

// With false the pictures stay and only the choice and the lists go, so a recipe just sent remains
// visible until the answer redraws it.
void XBookRDPanelCtrl::ClearBoxes(bool disableImages) {
    XBookRDPanel* view = GetView();
    if (!view) return;
    m_TeachingRDTSRCtrl.Hide();
    m_TeachingRDMSRCtrl.Hide();
    m_CurSelectBox = nullptr;
    for (XTeachingRDSelectBox* box : view->SelectBoxs()) {
        box->SetSelected(false);
        if (disableImages) box->ChangeImg("", 0);
    }
}

// Each state shows its own buttons and row: 0 develop and cost, 1 both speed-ups and countdown, 2
// only the result button.
void XBookRDPanelCtrl::UpdateButtons(int32_t state) {
    XBookRDPanel* view = GetView();
    if (!view) return;
    view->DevelopBtn().Go()->SetActive(state == 0);
    view->GoldSpeedUpBtn().Go()->SetActive(state == 1);
    view->RDResultBtn().Go()->SetActive(state == 2);
    view->RDGold()->SetActive(state == 0);
    view->RDTime()->SetActive(state == 1);
    // The video speed-up belongs with the running research.
    view->VideoSpeedUpBtn().Go()->SetActive(state == 1);
    if (state == 1) {
        XMainUD* main = XMainDataMgr::MainUD();
        // Gold equal to the price is enough. The test runs when the buttons are updated, not on
        // each tick.
        const bool gold = main && main->Gold() >= XDefine::BookRDSpeedUpGold;
        XUIStylePanel::SetDisabled(view->GoldSpeedUpBtn(), !gold);
    }
}

void XBookRDPanelCtrl::Tick(float) {
    XBookRDPanel* view = GetView();
    // Only a running research counts down; in other states the timer's calls end here.
    if (!view || !m_BookRDPo || m_BookRDPo->RDType() != static_cast<int32_t>(XBookRDType::Dev)) return;
    // For a research of two hours, the length the panel's hint gives, that began 1800 seconds ago,
    // 5400 seconds are left.
    view->UpdateRDTimeTxt(m_BookRDPo->RDTime() + XDefine::BookRDTime - Now());
}

void XBookRDPanelCtrl::ClickBox(XTeachingRDSelectBox* box) {
    // A desk with a record has its boxes locked: they show the recipe of that research.
    if (m_BookRDPo || !box) return;
    // The old box is released before the new one is marked, so tapping the current box again
    // leaves it chosen.
    if (m_CurSelectBox) m_CurSelectBox->SetSelected(false);
    m_CurSelectBox = box;
    box->SetSelected(true);
    if (box->Type() == XTeachingRDSelectEnum::Teacher) {
        // The other list is hidden first, since both lie in the same place.
        m_TeachingRDMSRCtrl.Hide();
        m_TeachingRDTSRCtrl.Show();
    } else {
        m_TeachingRDTSRCtrl.Hide();
        m_TeachingRDMSRCtrl.Show();
    }
}

void XBookRDPanelCtrl::OnTeacherClick(const VLArgs& args) {
    // The work panel's cells raise the same event: only a shown panel filling its teacher box takes it.
    if (!IsShow() || !m_CurSelectBox || m_CurSelectBox->Type() != XTeachingRDSelectEnum::Teacher || m_BookRDPo) return;
    auto vo = args.GetShared<XBookRDTeacherItemVo>(0);
    if (!vo || !Free(vo)) return;
    // Only one teacher can be picked, so the former one loses its mark before the new one is
    // stored.
    if (m_MergeTeacher) m_MergeTeacher->UpdateSelected(false);
    m_MergeTeacher = vo;
    vo->UpdateSelected(true);
    m_CurSelectBox->ChangeImg(vo->TeacherVo->IconUrl(), XAtlasDefine::TeacherIconAtlasID);
    // The teacher's level enters the cost, so changing the teacher of a full recipe has to
    // recompute it.
    CostCheck();
    SelectNextEmptyBox();
}

void XBookRDPanelCtrl::OnMaterialClick(const VLArgs& args) {
    if (!IsShow() || !m_CurSelectBox || m_CurSelectBox->Type() != XTeachingRDSelectEnum::Material || m_BookRDPo) return;
    auto vo = args.GetShared<XBookRDMaterialVo>(0);
    if (!vo || vo->Num <= 0) return;
    // The BoxID is used as the index directly: 1 and 2 hold materials and element 0 stays empty.
    // The clamp keeps any other id inside the array.
    auto& slot = m_MergeMaterial[static_cast<size_t>(std::clamp(m_CurSelectBox->BoxID(), 1, 2))];
    // A pick being replaced is returned first. If it is the same material, a count of 2 goes to 3
    // and back to 2, so nothing is lost.
    if (slot) {
        ++slot->Num;
        slot->UpdateNumTxt();
    }
    slot = vo;
    // Takes one unit from the display only. At 0 the cell turns grey and refuses the next tap, so
    // the other box can't get the same unit.
    --vo->Num;
    vo->UpdateNumTxt();
    m_CurSelectBox->ChangeImg(vo->MaterialVo->IconUrl(), XAtlasDefine::MaterialAtlasID);
    CostCheck();
    SelectNextEmptyBox();
}

// To be called after each change of the picks. It keeps the cost text, the develop button and
// m_IsSufficientGold in agreement.
void XBookRDPanelCtrl::CostCheck() {
    XBookRDPanel* view = GetView();
    XMainUD* main = XMainDataMgr::MainUD();
    if (!view) return;
    if (m_MergeTeacher && m_MergeMaterial[1] && m_MergeMaterial[2] && main) {
        const int64_t cost =
            XCalculationFormula::TeacbookMergeGold(m_MergeTeacher->TeacherVo->Level(), main->Prestige());
        // Kept for later: ClickDevelop decides by it whether to offer the video, and Develop
        // reports it in the command.
        m_IsSufficientGold = main->Gold() >= cost;
        view->UpdateRDGoldTxt(cost, m_IsSufficientGold);
        // Enabled even when the gold is short, because the tap then leads to the video offer.
        XUIStylePanel::SetDisabled(view->DevelopBtn(), false);
    } else {
        XUIStylePanel::SetDisabled(view->DevelopBtn(), true);
        // True keeps the placeholder in the normal colour; an incomplete recipe isn't a lack of
        // gold.
        view->UpdateRDGoldTxt(XBookRDPanel::NO_COST, true);
    }
}

// With enough gold the research starts directly. Otherwise a question offers a video, and only a
// watched one leads to Develop.
void XBookRDPanelCtrl::ClickDevelop() {
    if (!m_MergeTeacher || !m_MergeMaterial[1] || !m_MergeMaterial[2]) return;
    if (m_IsSufficientGold) {
        Develop();
        return;
    }
    XMarketRefreshPop* pop = GetView()->MarketRefreshPop();
    pop->Show(
        TEXT_VIDEO_GOLD,
        [this, pop] {
            XVideoRequest::Show(VIDEO_GOLD, [this, pop](bool watched) {
                // A failed video leaves the question open for another try.
                if (!watched) return;
                pop->Close();
                Develop();
            });
        },
        [pop] { pop->Close(); });
}

void XBookRDPanelCtrl::Develop() {
    // Tested again because the call may come from the end of a video, and hiding the panel in the
    // meantime has returned the picks.
    if (!m_MergeTeacher || !m_MergeMaterial[1] || !m_MergeMaterial[2]) return;
    // Teacher first, then the materials of boxes 1 and 2, the order Redraw expects in a record.
    // The ids are gathered before the picks are cleared below.
    auto ids = std::make_shared<std::vector<int32_t>>(
        std::vector<int32_t>{m_MergeTeacher->KeyID(), m_MergeMaterial[1]->KeyID(), m_MergeMaterial[2]->KeyID()});
    const bool byVideo = !m_IsSufficientGold;
    m_MergeTeacher->UpdateSelected(false);
    m_MergeTeacher.reset();
    // The counts are not given back: the material update after the command sets them.
    m_MergeMaterial = {};
    ClearBoxes(false);
    CostCheck();
    // Sent last, with the picks already cleared: an answer arriving during this call finds a clean
    // state, and a later GiveBack can't return units that were spent.
    XEventManager::SendEvent(XEvent::UD_TeacbookMerge, VLArgs::Of(m_OfficeDeskType, ids, byVideo));
}

void XBookRDPanelCtrl::GiveBack() {
    m_TeachingRDTSRCtrl.Hide();
    m_TeachingRDMSRCtrl.Hide();
    // Both slots may hold the same entry; each returns one unit, so a count of 1 goes to 2 and
    // then 3. Each slot is emptied on the way, so a second call adds nothing.
    for (auto& slot : m_MergeMaterial) {
        if (!slot) continue;
        ++slot->Num;
        slot->UpdateNumTxt();
        slot.reset();
    }
    if (m_MergeTeacher) m_MergeTeacher->UpdateSelected(false);
    m_MergeTeacher.reset();
    CostCheck();
}

void XBookRDPanelCtrl::OnMerge(const VLArgs&) {
    XMainUD* main = XMainDataMgr::MainUD();
    // The record is read anew, since none existed when the panel was shown. If there is still
    // none, Redraw goes back to an empty recipe.
    m_BookRDPo = main ? main->GetBookRDPo(m_OfficeDeskType) : nullptr;
    Redraw();
    Tick();
}

void XBookRDPanelCtrl::OnSpeedUp(const VLArgs&) {
    XBookRDPanel* view = GetView();
    if (!view || !m_BookRDPo) return;
    // Finished: only the result button remains. The gold text is left out, as its parent button is
    // about to be hidden.
    if (m_BookRDPo->RDType() == static_cast<int32_t>(XBookRDType::End)) {
        UpdateButtons(2);
        return;
    }
    view->SpawnGoldText();
    // Tests the gold again for a further speed-up; the tick after it shows the shortened time at
    // once.
    UpdateButtons(State());
    Tick();
}

void XBookRDPanelCtrl::OnResult(const VLArgs& args) {
    XBookRDPanel* view = GetView();
    auto msg = args.GetShared<XTeacbookMergeMSG>(0);
    if (!view || !msg) return;
    std::string name, icon;
    int32_t atlas = 0;
    int sound = SOUND_GOOD;
    // Type 0 is a book, any other type a material. Type 2 gets the same sound as a book, the
    // remaining ones the plain sound.
    if (msg->Type == 0) {
        const XTeacbookVo* book = XTeacbookVoCfgMgr::SP()->GetConfig(msg->TeacbookID);
        name = book ? book->Name() : "";
        icon = book ? book->IconUrl() : "";
        atlas = XAtlasDefine::TeacbookIconAtlasID;
    } else {
        const XMaterialVo* material = XMaterialVoCfgMgr::SP()->GetConfig(msg->OtherID);
        name = material ? material->Name() : "";
        // The number is added only above one: 3 units give the name followed by "(x3)", a single
        // unit just the name.
        if (msg->Num > 1) name += "(x" + std::to_string(msg->Num) + ")";
        icon = material ? material->IconUrl() : "";
        atlas = XAtlasDefine::MaterialAtlasID;
        sound = msg->Type == 2 ? SOUND_GOOD : SOUND_PLAIN;
    }
    view->TeacbookMergePop()->Show(name, icon, atlas);
    if (VLAudioManager::Exists()) VLAudioManager::SP()->PlaySound(sound, VLAudioPlayMode::OnecRestart);
    // Dropping the record puts the panel back to choosing, so Redraw empties the boxes and opens
    // the teacher list for the next recipe while the result pop-up is still open.
    m_BookRDPo.reset();
    Redraw();
}
