/*
 * Runs the work panel: one list row per work-task slot, a detail area for the chosen row, and the
 * teachers picked for it. Data is read from the saved task and teacher records and wrapped in
 * shared item objects that rows and cells display. Clicks never change the task records here; they
 * send UD_ requests, and the CB_ events that come back update rows, teacher cells and buttons. The
 * chosen row and the list of selected teachers are the state shared by nearly every method. Init
 * must run before Show, since it builds the rows, the teacher data and the timer that Show
 * resumes.
 */
#include "game/ui/work/XWorkPanelCtrl.h"

#include <algorithm>

#include "engine/input/InputSimulator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "framework/schedule/VLSchedule.h"
#include "framework/utility/VLUtility.h"
#include "game/config/XMaterialVo.h"
#include "game/config/XMaterialVoCfgMgr.h"
#include "game/config/XTeacherVo.h"
#include "game/config/XTeacherVoCfgMgr.h"
#include "game/config/XWorkTaskVo.h"
#include "game/config/XWorkTaskVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/room/XGameManager.h"
#include "game/room/gold/XSpawnItemFly.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/video/XVideoRequest.h"
#include "game/ui/widget/XToggleTab.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XMainUD.h"
#include "game/userdata/XTaskDataMgr.h"
#include "game/userdata/XTaskPo.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/rule/XCalculationFormula.h"

namespace {
using Handler = XEventManager::XEventHandler;

XWorkPanelCtrl* Panel() { return VLUIMananger::SP()->GetUICtrl<XWorkPanelCtrl>(XUIDefine::WorkPanel); }
// Goes through simulated input at the object's screen position, so a tour step runs the same click
// handlers as a real tap.
void TapUI(const eng::GameObject* go) { eng::InputSimulator::Tap(eng::UITree::ScreenPoint(go)); }

// Registration is the initialiser of a namespace constant, so it happens during static
// initialisation; the lambda itself runs only when the tour plays.
const bool s_TourRunning = XScreenTour::Register(XUIDefine::WorkPanel, "work-running", [] {
    XScreenTour::Show(XUIDefine::WorkPanel);
    if (auto* p = Panel(); p && !p->Normal()->TaskItems().empty()) TapUI(p->Normal()->TaskItems()[0]->GetGameObject());
});
const bool s_TourChoose = XScreenTour::Register(
    XUIDefine::WorkPanel, "work-choose",
    [] {
        XScreenTour::Show(XUIDefine::WorkPanel);
        auto* p = Panel();
        // The second row is used, so a list with fewer than two rows ends the step before any tap.
        if (!p || p->Normal()->TaskItems().size() < 2) return;
        TapUI(p->Normal()->TaskItems()[1]->GetGameObject());
        // Then the first free teacher, so the start button is live.
        for (XBookRDTeacherItem* cell : p->Normal()->TeacherCells())
            if (cell->Vo() && cell->Vo()->Activity() == 0) {
                TapUI(cell->GetGameObject());
                break;
            }
    },
    {}, 0.8f);

// An unknown material id gives an empty icon name instead of a null access.
std::string IconOf(int32_t materialID) {
    const XMaterialVo* m = XMaterialVoCfgMgr::SP()->GetConfig(materialID);
    return m ? m->WorkTaskIcon() : std::string();
}
} // namespace

// The timer and the event handlers hold a raw pointer to this object, so both must be gone before
// it dies. The Exists and IsInitialised checks cover shutdown, when either manager may already
// have been destroyed.
XWorkNormalBoxCtrl::~XWorkNormalBoxCtrl() {
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
    if (!m_Subscribed || !XEventManager::IsInitialised()) return;
    // Each removal builds its handler from the same object and method as the matching AddEvent in
    // Init. A subscription added there needs a line here too, or the event manager keeps a
    // dangling pointer.
    XEventManager::RemoveEvent(Handler(this, &XWorkNormalBoxCtrl::On24Hour), XEvent::CB_WorkTask24Hour);
    XEventManager::RemoveEvent(Handler(this, &XWorkNormalBoxCtrl::OnTeacherUnLock), XEvent::CB_TeacherUnLock);
    XEventManager::RemoveEvent(Handler(this, &XWorkNormalBoxCtrl::OnTaskRefresh), XEvent::CB_WorkTaskRefresh);
    XEventManager::RemoveEvent(Handler(this, &XWorkNormalBoxCtrl::OnTaskComplete), XEvent::CB_WorkTaskComplete);
    XEventManager::RemoveEvent(Handler(this, &XWorkNormalBoxCtrl::OnTaskStart), XEvent::CB_WorkTaskStart);
    XEventManager::RemoveEvent(Handler(this, &XWorkNormalBoxCtrl::OnTaskReceive), XEvent::CB_WorkTaskReceive);
    XEventManager::RemoveEvent(Handler(this, &XWorkNormalBoxCtrl::OnTeacherClick), XEvent::XBookRDTeacherItem_Click);
}

void XWorkNormalBoxCtrl::Init(eng::GameObject* box) {
    XWorkBoxCtrl::Init(box);
    m_View = box->GetComponent<XWorkNormalBox>();
    m_WorkTaskRewardItemData.clear();
    m_WorkTaskRewardItemData.reserve(5);
    m_WorkTaskSelectTeachers.clear();
    m_WorkTaskSelectTeachers.reserve(3);
    // Rows and cells are raw pointers to widgets built under the previous view, so a repeated Init
    // drops them, and the chosen row with them, before building new ones.
    m_TaskItems.clear();
    m_TeacherData.clear();
    m_TeacherCells.clear();
    m_curWorkTaskItem = nullptr;
    // The timer starts out running; XWorkPanelCtrl::created() calls Close right after Init, which
    // pauses it until the first Show.
    VLSchedule::SP()->AddScheduleTimer(VLLoopHandler(this, &XWorkNormalBoxCtrl::UpdateTimes), this, 1.0f, true);
    // Subscriptions outlast a view, so the flag keeps a second Init from adding every handler
    // again and handling each event twice.
    if (!m_Subscribed) {
        m_Subscribed = true;
        XEventManager::AddEvent(Handler(this, &XWorkNormalBoxCtrl::On24Hour), XEvent::CB_WorkTask24Hour);
        XEventManager::AddEvent(Handler(this, &XWorkNormalBoxCtrl::OnTeacherUnLock), XEvent::CB_TeacherUnLock);
        XEventManager::AddEvent(Handler(this, &XWorkNormalBoxCtrl::OnTaskRefresh), XEvent::CB_WorkTaskRefresh);
        XEventManager::AddEvent(Handler(this, &XWorkNormalBoxCtrl::OnTaskComplete), XEvent::CB_WorkTaskComplete);
        XEventManager::AddEvent(Handler(this, &XWorkNormalBoxCtrl::OnTaskStart), XEvent::CB_WorkTaskStart);
        XEventManager::AddEvent(Handler(this, &XWorkNormalBoxCtrl::OnTaskReceive), XEvent::CB_WorkTaskReceive);
        XEventManager::AddEvent(Handler(this, &XWorkNormalBoxCtrl::OnTeacherClick), XEvent::XBookRDTeacherItem_Click);
    }
    XWorkNormalBox* v = View();
    // Without a view no rows or teachers are built. The handlers registered above then find empty
    // lists and do nothing to them.
    if (!v) return;
    XWorkNormalTaskContent* c = v->TaskContent();
    c->SpeedUpBtn().button->AddListener([this] { ClickSpeedUp(); });
    c->ReceiveBtn().button->AddListener([this] { ClickReceive(); });
    c->StartBtn().button->AddListener([this] { ClickStart(); });
    for (XWorkNormalTeacherSelectBox* b : c->TeacherBoxs()) b->onClickAction = [this](auto* box) { ClickBox(box); };

    if (XTaskPo* tasks = XTaskDataMgr::TaskPo()) {
        // Every slot gets a row, even an empty one, so that a row's position, its TaskIndex and
        // the slot's index in TaskWorks stay equal. The event handlers look rows up by that index.
        for (const auto& slot : tasks->TaskWorks()) {
            auto vo = std::make_shared<XWorkTaskItemVo>();
            vo->TaskWorkPo = slot;
            vo->WorkTaskVo = slot ? XWorkTaskVoCfgMgr::SP()->GetConfig(slot->TaskID()) : nullptr;
            vo->TaskIndex = static_cast<int32_t>(m_TaskItems.size());
            XWorkTaskItem* row = XWorkTaskItem::Build(v->TaskScrollView().content);
            row->SetData(vo);
            row->onClickAction = [this](XWorkTaskItem* item) { ClickRow(item); };
            m_TaskItems.push_back(row);
        }
    }
    XUIStylePanel::LayoutRows(v->TaskScrollView(), XWorkTaskItem::HEIGHT, 10);

    if (XMainUD* main = XMainDataMgr::MainUD()) {
        for (const auto& [key, po] : main->Teachers()) {
            const XTeacherVo* cfg = po ? XTeacherVoCfgMgr::SP()->GetConfig(po->TeacherID()) : nullptr;
            // Teachers with no record or no configuration are left out. Everything in
            // m_TeacherData therefore has both pointers set, which the sorting and bonus code
            // relies on without checking.
            if (!cfg) continue;
            auto vo = std::make_shared<XBookRDTeacherItemVo>();
            vo->TeacherVo = cfg;
            vo->TeacherPo = po;
            m_TeacherData.push_back(vo);
        }
    }
    UpdateTaskCount();
}

// Reads teachers and times at once, because the data may have changed while the tab was closed and
// the next tick can be a second away. The detail area stays hidden until a row has been chosen.
void XWorkNormalBoxCtrl::Show() {
    XWorkBoxCtrl::Show();
    if (XWorkNormalBox* v = View(); v && !m_curWorkTaskItem) v->TaskContent()->GetGameObject()->SetActive(false);
    RefreshTeachers();
    UpdateTimes();
    VLSchedule::SP()->ResumeShcedule(VLLoopHandler(this, &XWorkNormalBoxCtrl::UpdateTimes), this);
}

void XWorkNormalBoxCtrl::Close() {
    XWorkBoxCtrl::Close();
    if (VLSchedule::Exists())
        VLSchedule::SP()->PauseShcedule(VLLoopHandler(this, &XWorkNormalBoxCtrl::UpdateTimes), this);
}

// Gives -1 when no row is chosen or its slot is empty. No branch in this class tests for -1, so
// every state check simply fails. State 0 can be started, 1 is running, and 2 and 3 can be
// received.
int32_t XWorkNormalBoxCtrl::CurState() const {
    return m_curWorkTaskItem && m_curWorkTaskItem->Vo() && m_curWorkTaskItem->Vo()->TaskWorkPo
               ? m_curWorkTaskItem->Vo()->TaskWorkPo->TaskState()
               : -1;
}

void XWorkNormalBoxCtrl::UpdateTaskCount() {
    XWorkNormalBox* v = View();
    XTaskPo* tasks = XTaskDataMgr::TaskPo();
    if (v && tasks)
        v->TaskCountText()->SetText("次数:" + std::to_string(tasks->TaskWorkCount()) + "/" +
                                    std::to_string(DAILY_LIMIT));
}

// Serves both the timer and direct calls, and ignores the elapsed time: each row is computed from
// the current clock, so ticks missed while paused cause no drift.
void XWorkNormalBoxCtrl::UpdateTimes(float) {
    const int64_t now = XUserDataHooks::Now();
    for (XWorkTaskItem* row : m_TaskItems) {
        row->UpdateTime(now);
        if (row == m_curWorkTaskItem && View()) {
            // A running task counts down to start plus duration. With TaskTime 1000, Time 600 and
            // now at 1150, the countdown is set to 1000 + 600 - 1150 = 450. In other states the
            // detail copies the row's own text, which was updated just above.
            const bool working = CurState() == 1;
            XWorkNormalTaskContent* c = View()->TaskContent();
            if (working)
                XUIStylePanel::SetCountdown(c->TaskTimeTxt(),
                                            row->Vo()->TaskWorkPo->TaskTime() + row->Vo()->WorkTaskVo->Time() - now);
            else
                c->TaskTimeTxt()->SetText(row->CurTaskTime());
        }
    }
}

// Sorts m_TeacherData in place and then binds cell i to entry i, so a cell can show another
// teacher after each call. Cells must not be remembered as standing for a particular teacher.
void XWorkNormalBoxCtrl::RefreshTeachers() {
    XWorkNormalBox* v = View();
    if (!v) return;
    // Those not out on a work task first; then the higher level.
    std::stable_sort(m_TeacherData.begin(), m_TeacherData.end(), [](const TeacherVo& a, const TeacherVo& b) {
        const bool wa = a->TeacherPo->IsWorkTask(), wb = b->TeacherPo->IsWorkTask();
        // With a level 5 teacher out on a task and a level 2 teacher at home, the level 2 one
        // comes first. Equal entries keep their earlier order because the sort is stable, so the
        // list doesn't jump about on refresh.
        if (wa != wb) return !wa;
        return a->TeacherVo->Level() > b->TeacherVo->Level();
    });
    const auto& list = v->TaskTeacherScrollView();
    // Cells are reused and only added when teachers outnumber them; any surplus is hidden below
    // rather than destroyed.
    while (m_TeacherCells.size() < m_TeacherData.size())
        m_TeacherCells.push_back(XBookRDTeacherItem::Build(list.content));
    for (size_t i = 0; i < m_TeacherCells.size(); ++i) {
        m_TeacherCells[i]->GetGameObject()->SetActive(i < m_TeacherData.size());
        if (i < m_TeacherData.size()) m_TeacherCells[i]->SetVo(m_TeacherData[i]);
    }
    XUIStylePanel::LayoutColumns(list, 144);
}

// Unmarks the old row before marking the new one, so clicking the row that is already current
// leaves it marked. The detail is rebuilt even then, which discards teachers picked but not yet
// sent.
void XWorkNormalBoxCtrl::ClickRow(XWorkTaskItem* item) {
    if (m_curWorkTaskItem) m_curWorkTaskItem->SetCurrent(false);
    m_curWorkTaskItem = item;
    item->SetCurrent(true);
    if (XWorkNormalBox* v = View()) v->TaskContent()->GetGameObject()->SetActive(true);
    DetailRefresh();
}

// Linear search of this panel's own list; an id that is not in it gives a null pointer, which
// callers check.
XWorkNormalBoxCtrl::TeacherVo XWorkNormalBoxCtrl::FindTeacher(int32_t id) const {
    for (const TeacherVo& vo : m_TeacherData)
        if (vo->KeyID() == id) return vo;
    return nullptr;
}

// Rebuilds the whole detail area from the chosen row. The selection is replaced first, because the
// bonus, box and button updates all read it. UpdateTimes comes last so that a running task's
// countdown overwrites the plain time text set near the top.
void XWorkNormalBoxCtrl::DetailRefresh() {
    XWorkNormalBox* v = View();
    if (!v || !m_curWorkTaskItem || !m_curWorkTaskItem->Vo()) return;
    const auto& vo = m_curWorkTaskItem->Vo();
    XWorkNormalTaskContent* c = v->TaskContent();
    c->TaskName()->SetText(vo->WorkTaskVo ? vo->WorkTaskVo->Name() : "");
    c->TaskTimeTxt()->SetText(m_curWorkTaskItem->CurTaskTime());
    c->TaskTimeTxt()->Style().color = XUIStyle::BODY;
    c->TaskDisTxt()->SetText(vo->WorkTaskVo ? vo->WorkTaskVo->Description() : "");
    // The selected flags live on the shared teacher entries, so they are lowered before the list
    // is emptied; otherwise those teachers would stay marked and OnTeacherClick would refuse them.
    for (const TeacherVo& t : m_WorkTaskSelectTeachers) t->UpdateSelected(false);
    m_WorkTaskSelectTeachers.clear();
    // Teachers saved with the slot fill the boxes again, without being flagged as selected. Ids
    // missing from this panel's list are skipped.
    if (vo->TaskWorkPo)
        for (int32_t id : vo->TaskWorkPo->Teachers())
            if (TeacherVo t = FindTeacher(id)) m_WorkTaskSelectTeachers.push_back(t);
    UpdateBonuses();
    UpdateRewards();
    UpdateBoxes();
    UpdateButtons();
    c->UpdateSeal(CurState());
    UpdateTimes();
}

void XWorkNormalBoxCtrl::UpdateBonuses() {
    XWorkNormalBox* v = View();
    if (!v || !m_curWorkTaskItem || !m_curWorkTaskItem->Vo()->WorkTaskVo) return;
    int income = 0, probability = 0;
    for (const TeacherVo& t : m_WorkTaskSelectTeachers) {
        income += XCalculationFormula::WorkTaskNormalIncome(t->TeacherVo->Level());
        probability += XCalculationFormula::WorkTaskNormalProbability(t->TeacherPo->StarLevel());
    }
    // Probability is in ten-thousandths: 7500 * 100 / 10000 shows as 75%. Widening before the
    // multiplication keeps the product from overflowing 32 bits.
    const int64_t base = static_cast<int64_t>(m_curWorkTaskItem->Vo()->WorkTaskVo->Probability()) * 100 / 10000;
    v->TaskContent()->TaskIncomeTxt()->SetText("收益 100% + " + std::to_string(income) + "%");
    // The star bonus is divided by 100 only after summing, so remainders add up: 150 + 150 shows
    // as 3%, where dividing each first would give 2%.
    v->TaskContent()->TaskProbabilityTxt()->SetText("成功 " + std::to_string(base) + "% + " +
                                                    std::to_string(probability / 100) + "%");
}

void XWorkNormalBoxCtrl::UpdateRewards() {
    XWorkNormalBox* v = View();
    if (!v || !m_curWorkTaskItem) return;
    const XWorkTaskVo* task = m_curWorkTaskItem->Vo()->WorkTaskVo;
    if (!task) return;
    const int slots = v->TaskContent()->WorkRewardItemsLength();
    // Starts from blank entries each time, so nothing from the previously chosen task remains in a
    // slot this one leaves unset.
    m_WorkTaskRewardItemData.assign(static_cast<size_t>(slots), {});
    auto set = [&](int i, std::string icon, int64_t num, bool active) {
        // Rewards past the number of slots in the view are dropped, which lets the calls below use
        // fixed positions: gold 0, prestige 1, items 2 and 3.
        if (i < slots) m_WorkTaskRewardItemData[static_cast<size_t>(i)] = {std::move(icon), num, active};
    };
    set(0, IconOf(GOLD_ID), task->Gold(), task->Gold() > 0);
    set(1, IconOf(PRESTIGE_ID), task->Prestige(), task->Prestige() > 0);
    // Shows at most the first two items. An item without a matching count still appears, with 0:
    // two items and the single count 5 give slots reading 5 and 0.
    for (int k = 0; k < 2; ++k) {
        const bool has = static_cast<int>(task->Items().size()) > k;
        const int32_t num =
            has && static_cast<int>(task->ItemsNum().size()) > k ? task->ItemsNum()[static_cast<size_t>(k)] : 0;
        set(2 + k, has ? IconOf(task->Items()[static_cast<size_t>(k)]) : "", num, has);
    }
    v->TaskContent()->UpdateRewardItems(m_WorkTaskRewardItemData);
}

// Box k shows selected teacher k, and boxes beyond the selection are cleared. ClickBox depends on
// this same order to turn a box into a teacher.
void XWorkNormalBoxCtrl::UpdateBoxes() {
    XWorkNormalBox* v = View();
    if (!v) return;
    const auto& boxes = v->TaskContent()->TeacherBoxs();
    for (size_t k = 0; k < boxes.size(); ++k) {
        if (k < m_WorkTaskSelectTeachers.size())
            boxes[k]->ChangeTeacher(m_WorkTaskSelectTeachers[k]->KeyID(),
                                    m_WorkTaskSelectTeachers[k]->TeacherVo->IconUrl());
        else
            boxes[k]->ClearBox();
    }
}

void XWorkNormalBoxCtrl::UpdateButtons() {
    XWorkNormalBox* v = View();
    if (!v) return;
    XWorkNormalTaskContent* c = v->TaskContent();
    const int32_t state = CurState();
    const bool sped = m_curWorkTaskItem && m_curWorkTaskItem->Vo()->TaskWorkPo->IsSpeed();
    c->SpeedUpBtn().Go()->SetActive(state == 1 && !sped);
    c->ReceiveBtn().Go()->SetActive(state == 2 || state == 3);
    c->StartBtn().Go()->SetActive(state == 0);
    if (state == 0) {
        XTaskPo* tasks = XTaskDataMgr::TaskPo();
        // Starting needs at least one teacher and a daily count still under the limit: at 19 the
        // button is live, at 20 it is disabled.
        const bool can = !m_WorkTaskSelectTeachers.empty() && tasks && tasks->TaskWorkCount() < DAILY_LIMIT;
        XUIStylePanel::SetDisabled(c->StartBtn(), !can);
    }
}

void XWorkNormalBoxCtrl::OnTeacherClick(const VLArgs& args) {
    // The research panel's cells raise the same event: only a shown work panel takes it.
    if (!IsShow() || !m_curWorkTaskItem || CurState() != 0 || m_WorkTaskSelectTeachers.size() >= 3) return;
    auto vo = args.GetShared<XBookRDTeacherItemVo>(0);
    if (!vo || vo->IsSelected()) return;
    // The entry of this panel's own list, whichever list's cell was tapped.
    TeacherVo own = FindTeacher(vo->KeyID());
    // The check on this list's own entry stops a second tap from adding the same teacher twice and
    // keeps out anyone already on a task.
    if (!own || own->IsSelected() || own->TeacherPo->IsWorkTask()) return;
    own->UpdateSelected(true);
    m_WorkTaskSelectTeachers.push_back(own);
    UpdateBonuses();
    UpdateBoxes();
    UpdateButtons();
}

// Takes the teacher in the tapped box out of the selection, only while the task has not started.
// Later teachers move up: with A, B and C chosen, tapping box 1 leaves A and C in boxes 0 and 1
// and clears box 2.
void XWorkNormalBoxCtrl::ClickBox(XWorkNormalTeacherSelectBox* box) {
    XWorkNormalBox* v = View();
    if (!v || !m_curWorkTaskItem || CurState() != 0 || box->TeacherID() < 0) return;
    const auto& boxes = v->TaskContent()->TeacherBoxs();
    const auto k = static_cast<size_t>(std::find(boxes.begin(), boxes.end(), box) - boxes.begin());
    if (k >= m_WorkTaskSelectTeachers.size()) return;
    m_WorkTaskSelectTeachers[k]->UpdateSelected(false);
    m_WorkTaskSelectTeachers.erase(m_WorkTaskSelectTeachers.begin() + static_cast<std::ptrdiff_t>(k));
    UpdateBonuses();
    UpdateBoxes();
    UpdateButtons();
}

// Sends the slot index and the chosen ids only. Selected flags stay up until OnTaskStart lowers
// them in answer to CB_WorkTaskStart.
void XWorkNormalBoxCtrl::ClickStart() {
    if (!m_curWorkTaskItem || CurState() != 0) return;
    auto ids = std::make_shared<std::vector<int32_t>>();
    for (const TeacherVo& t : m_WorkTaskSelectTeachers) ids->push_back(t->KeyID());
    XEventManager::SendEvent(XEvent::UD_WorkTaskStart, VLArgs::Of(m_curWorkTaskItem->Vo()->TaskIndex, ids));
}

void XWorkNormalBoxCtrl::ClickSpeedUp() {
    if (!m_curWorkTaskItem || CurState() != 1) return;
    // The index is copied now and the callback captures nothing else, so choosing another row or
    // losing this controller during the video cannot change which task is sped up. A video not
    // watched sends nothing.
    const int32_t index = m_curWorkTaskItem->Vo()->TaskIndex;
    XVideoRequest::Show(VIDEO_NAME, [index](bool watched) {
        if (watched) XEventManager::SendEvent(XEvent::UD_WorkTaskSpeedUp, VLArgs::Of(index));
    });
}

void XWorkNormalBoxCtrl::ClickReceive() {
    const int32_t state = CurState();
    if (!m_curWorkTaskItem || (state != 2 && state != 3)) return;
    const XWorkTaskVo* task = m_curWorkTaskItem->Vo()->WorkTaskVo;
    XWorkNormalBox* v = View();
    XSpawnItemFly* fly = XGameManager::Exists() ? XGameManager::SP()->SpawnItemFly() : nullptr;
    // The flights are decoration: if the task configuration, view or flight spawner is missing
    // they are skipped, and the receive request below is still sent.
    if (task && v && fly) {
        XWorkNormalTaskContent* c = v->TaskContent();
        int slot = 0;
        auto from = [&](int i) { return XSpawnItemFly::ScreenToWorld(c->GetRewardItemPosition(i)); };
        if (task->Gold() > 0) fly->GoldFly(IconOf(GOLD_ID), from(slot++));
        if (task->Prestige() > 0) fly->PrestigeFly(IconOf(PRESTIGE_ID), from(slot++));
        for (int32_t item : task->Items()) fly->ItmeFly(IconOf(item), from(slot++));
    }
    XEventManager::SendEvent(XEvent::UD_WorkTaskReceive, VLArgs::Of(m_curWorkTaskItem->Vo()->TaskIndex));
}

// Refreshing the detail also re-evaluates the start button against the new daily count, and drops
// any teachers picked but not yet sent.
void XWorkNormalBoxCtrl::On24Hour(const VLArgs&) {
    UpdateTaskCount();
    if (m_curWorkTaskItem) DetailRefresh();
}

void XWorkNormalBoxCtrl::OnTeacherUnLock(const VLArgs& args) {
    XMainUD* main = XMainDataMgr::MainUD();
    auto po = main ? main->GetTeacherPo(args.GetInt(0)) : nullptr;
    const XTeacherVo* cfg = po ? XTeacherVoCfgMgr::SP()->GetConfig(po->TeacherID()) : nullptr;
    // A teacher already listed is ignored, so a repeated unlock event adds no duplicate.
    if (!cfg || FindTeacher(po->TeacherID())) return;
    auto vo = std::make_shared<XBookRDTeacherItemVo>();
    vo->TeacherVo = cfg;
    vo->TeacherPo = po;
    m_TeacherData.push_back(vo);
    // While the tab is hidden only the data grows; the next Show sorts it and builds the missing
    // cell.
    if (IsShow()) RefreshTeachers();
}

// Gives the row a fresh item object, because the slot may now hold a different record and task.
// The index is checked against both the rows, fixed at Init, and the current slots, which may
// differ in number.
void XWorkNormalBoxCtrl::OnTaskRefresh(const VLArgs& args) {
    const int32_t i = args.GetInt(0);
    XTaskPo* tasks = XTaskDataMgr::TaskPo();
    if (!tasks || i < 0 || static_cast<size_t>(i) >= m_TaskItems.size() ||
        static_cast<size_t>(i) >= tasks->TaskWorks().size())
        return;
    auto vo = std::make_shared<XWorkTaskItemVo>();
    vo->TaskWorkPo = tasks->TaskWorks()[static_cast<size_t>(i)];
    vo->WorkTaskVo = vo->TaskWorkPo ? XWorkTaskVoCfgMgr::SP()->GetConfig(vo->TaskWorkPo->TaskID()) : nullptr;
    vo->TaskIndex = i;
    XWorkTaskItem* row = m_TaskItems[static_cast<size_t>(i)];
    row->SetData(vo);
    row->UpdateTime(XUserDataHooks::Now());
    if (row == m_curWorkTaskItem) DetailRefresh();
}

void XWorkNormalBoxCtrl::OnTaskComplete(const VLArgs& args) {
    const int32_t i = args.GetInt(0);
    if (i < 0 || static_cast<size_t>(i) >= m_TaskItems.size()) return;
    m_TaskItems[static_cast<size_t>(i)]->Refresh();
    if (m_TaskItems[static_cast<size_t>(i)] == m_curWorkTaskItem) DetailRefresh();
}

void XWorkNormalBoxCtrl::OnTaskStart(const VLArgs& args) {
    const int32_t i = args.GetInt(0);
    auto ids = args.GetShared<std::vector<int32_t>>(1);
    // Only the teachers named in the event are unmarked. Sorting afterwards moves those now out on
    // a task to the back of the list.
    if (ids)
        for (int32_t id : *ids)
            if (TeacherVo t = FindTeacher(id)) t->UpdateSelected(false);
    RefreshTeachers();
    if (i >= 0 && static_cast<size_t>(i) < m_TaskItems.size()) {
        m_TaskItems[static_cast<size_t>(i)]->UpdateTime(XUserDataHooks::Now());
    }
    UpdateTaskCount();
    UpdateButtons();
    UpdateTimes();
}

// Teachers who have come back from a task move ahead of the busy ones again.
void XWorkNormalBoxCtrl::OnTaskReceive(const VLArgs&) { RefreshTeachers(); }

// --- panel ---

XWorkPanelCtrl::XWorkPanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) {
    XWorkPanel::RegisterTemplate();
    auto normal = std::make_unique<XWorkNormalBoxCtrl>();
    // m_Normal is a plain alias; the tab list owns the object. Its position there, 0, must match
    // the tab index given to Init in created().
    m_Normal = normal.get();
    m_TabCtrl.push_back(std::move(normal));
}

void XWorkPanelCtrl::created() {
    XWorkPanel* view = GetView();
    m_CurTab = nullptr;
    m_Normal->Init(view->Boxs()[0]);
    // Leaves the box hidden and its timer paused until OnTab opens it.
    m_Normal->Close();
    view->Tabs()[0]->Init(0, [this](int32_t index) { OnTab(index); });
    // The first tab opens either way: directly if the toggle is already on, otherwise through the
    // callback raised by switching it on.
    if (view->Tabs()[0]->IsOn())
        OnTab(0);
    else
        view->Tabs()[0]->SetIsOn(true);
}

void XWorkPanelCtrl::OnTab(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_TabCtrl.size()) return;
    // Closes the old tab before showing the new one, so two boxes are never shown together.
    // Choosing the current tab again closes and reopens it, which refreshes it.
    if (m_CurTab) m_CurTab->Close();
    m_CurTab = m_TabCtrl[static_cast<size_t>(index)].get();
    m_CurTab->Show();
}

void XWorkPanelCtrl::showed() {
    if (m_CurTab) m_CurTab->Show();
}

void XWorkPanelCtrl::hided() {
    // m_CurTab is kept, so showed() reopens the tab that was open when the panel was hidden.
    if (m_CurTab) m_CurTab->Close();
}
