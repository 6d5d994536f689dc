/*
 * Turns the config tables and the player's data into the shared entries of a tab, then applies
 * unlock events to those same entries. A derived Init stores the view, subscribes, builds the
 * entries, hands them to MakeData and last writes the count. An event handler finds its entry by
 * ID, changes it and redraws the cell bound to it; an entry without a cell is simply drawn in its
 * new state when it next gets one. A base destructor cannot reach a derived override, so each
 * derived destructor calls its own Unsubscribe.
 */
#include "game/ui/illustration/XIllustrationBoxCtrl.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/config/XFalseMonsterVoCfgMgr.h"
#include "game/config/XFalseTeackerVoCfgMgr.h"
#include "game/config/XMonsterVoCfgMgr.h"
#include "game/config/XTeacherVoCfgMgr.h"
#include "game/config/XTokenVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/ui/illustration/XIllustrationBaseItem.h"
#include "game/ui/illustration/XIllustrationTabBox.h"
#include "game/userdata/XMainDataMgr.h"

namespace {

using Handler = XEventManager::XEventHandler;
// Values of a token's OwnType. They say which tab its OwnID belongs to, so a monster and a teacher
// with the same ID are not confused.
constexpr int32_t OWN_MONSTER = 0;
constexpr int32_t OWN_TEACHER = 1;

// Keeps the listed tokens the player has: {3, 5, 5} with only 5 held gives {5}.
std::set<int32_t> OwnedOf(const std::vector<int32_t>& tokens) {
    std::set<int32_t> owned;
    for (int32_t id : tokens)
        if (XMainDataMgr::SP()->HasToken(id)) owned.insert(id);
    return owned;
}

// Gives null for an empty list or a first argument that is not an object; the handlers test for it
// before use.
const XTokenVo* TokenArg(const VLArgs& args) {
    return !args.Empty() && args.IsObject(0) ? args.GetPtr<XTokenVo>(0) : nullptr;
}

} // namespace

XIllustrationBoxCtrl::~XIllustrationBoxCtrl() = default;

void XIllustrationBoxCtrl::Init(XIllustrationTabBox* view) { m_view = view; }

void XIllustrationBoxCtrl::Show() {
    if (m_view) m_view->GetGameObject()->SetActive(true);
}

void XIllustrationBoxCtrl::Close() {
    if (m_view) m_view->GetGameObject()->SetActive(false);
}

void XIllustrationBoxCtrl::SetCount(int32_t owned, int32_t total) {
    if (m_view && m_view->NumTxt()) m_view->NumTxt()->SetText(std::to_string(owned) + "/" + std::to_string(total));
}

// Without a view or list m_Data stays null, which the event handlers and OwnedCount check for.
void XIllustrationBoxCtrl::MakeData(std::shared_ptr<DataSource::List> items, bool sorted) {
    if (!m_view || !m_view->ScrollView()) return;
    m_Data = std::make_unique<DataSource>(m_view->ScrollView(), std::move(items));
    // Sorted once: the order does not change when entries are unlocked later.
    if (sorted) {
        m_Data->Sort([](const DataSource::VoPtr& a, const DataSource::VoPtr& b) { return a->SortID() < b->SortID(); });
        m_Data->Refresh();
        // The comparer is replaced by an empty one only after the refresh that needs it.
        m_Data->Sort({});
    }
}

// Item is empty while no cell shows the entry, and then there is nothing to redraw.
void XIllustrationBoxCtrl::RefreshCell(const std::shared_ptr<XIllustrationPanelItemVo>& vo) {
    if (vo && vo->Item) vo->Item->Refresh();
}

// Counts afresh from the entries instead of keeping a running number, so a repeated unlock event
// cannot count an entry twice.
int32_t XIllustrationBoxCtrl::OwnedCount() const {
    if (!m_Data) return 0;
    return static_cast<int32_t>(
        std::count_if(m_Data->Items().begin(), m_Data->Items().end(), [](const auto& vo) { return vo && vo->Own(); }));
}

// ---- monsters

XIllustrationMonsterBoxCtrl::~XIllustrationMonsterBoxCtrl() { Unsubscribe(); }

// Each removal names the same object and method as its AddEvent in Init. A subscription added
// there needs its line here too, or the event manager would keep a handler to a destroyed tab.
// Nothing is removed when the manager is not initialised.
void XIllustrationMonsterBoxCtrl::Unsubscribe() {
    if (!XEventManager::IsInitialised()) return;
    XEventManager::RemoveEvent(Handler(this, &XIllustrationMonsterBoxCtrl::OnMonsterUnLock), XEvent::CB_MonsterUnLock);
    XEventManager::RemoveEvent(Handler(this, &XIllustrationMonsterBoxCtrl::OnTokenUnLock), XEvent::CB_TokenUnLock);
}

void XIllustrationMonsterBoxCtrl::Init(XIllustrationTabBox* view) {
    XIllustrationBoxCtrl::Init(view);
    XEventManager::AddEvent(Handler(this, &XIllustrationMonsterBoxCtrl::OnMonsterUnLock), XEvent::CB_MonsterUnLock);
    XEventManager::AddEvent(Handler(this, &XIllustrationMonsterBoxCtrl::OnTokenUnLock), XEvent::CB_TokenUnLock);
    XMainUD* ud = XMainDataMgr::MainUD();
    auto items = std::make_shared<DataSource::List>();
    for (const auto& [id, monster] : XMonsterVoCfgMgr::SP()->ItemTable()) {
        // Without player data every monster starts as not owned.
        const bool own = ud && ud->HasMonster(id);
        // A monster not owned starts with no tokens, even if the player holds some of them;
        // OnMonsterUnLock looks them up again.
        items->push_back(XIllustrationPanelItemVo::CreateXMosterVo(
            *monster, own ? OwnedOf(monster->Token()) : std::set<int32_t>{}, own));
    }
    // Collection-only monsters are never met: always silhouettes.
    for (const auto& [id, monster] : XFalseMonsterVoCfgMgr::SP()->ItemTable())
        items->push_back(XIllustrationPanelItemVo::CreateXMosterVo(*monster, {}, false));
    MakeData(std::move(items), true);
    // Must follow MakeData, because the owned number is counted from m_Data.
    UpdateCount();
}

// The total spans both tables, so 12 owned out of 40 ordinary and 5 collection-only monsters reads
// "12/45".
void XIllustrationMonsterBoxCtrl::UpdateCount() {
    SetCount(OwnedCount(), static_cast<int32_t>(XMonsterVoCfgMgr::SP()->ItemTable().size() +
                                                XFalseMonsterVoCfgMgr::SP()->ItemTable().size()));
}

// Argument 0 is the monster's ID; an ID with no entry in this tab is ignored.
void XIllustrationMonsterBoxCtrl::OnMonsterUnLock(const VLArgs& args) {
    if (!m_Data || args.Empty()) return;
    auto vo = m_Data->FindVoToID(args.GetInt(0));
    if (!vo) return;
    vo->SetOwn(true);
    // The token set is rebuilt from the player's data, not added to. If the table has no such ID,
    // the entry keeps the tokens it had.
    if (const XMonsterVo* monster = XMonsterVoCfgMgr::SP()->GetConfig(vo->ID()))
        vo->Tokens() = OwnedOf(monster->Token());
    RefreshCell(vo);
    UpdateCount();
}

// Adds one token to its monster's entry. The set absorbs a repeated event, and the count is left
// alone because a token does not change whether the monster is owned.
void XIllustrationMonsterBoxCtrl::OnTokenUnLock(const VLArgs& args) {
    const XTokenVo* token = TokenArg(args);
    if (!m_Data || !token || token->OwnType() != OWN_MONSTER) return;
    auto vo = m_Data->FindVoToID(token->OwnID());
    if (!vo) return;
    vo->Tokens().insert(token->ID());
    RefreshCell(vo);
}

// ---- teachers

XIllustrationTeacherBoxCtrl::~XIllustrationTeacherBoxCtrl() { Unsubscribe(); }

void XIllustrationTeacherBoxCtrl::Unsubscribe() {
    if (!XEventManager::IsInitialised()) return;
    XEventManager::RemoveEvent(Handler(this, &XIllustrationTeacherBoxCtrl::OnTeacherUnLock), XEvent::CB_TeacherUnLock);
    XEventManager::RemoveEvent(Handler(this, &XIllustrationTeacherBoxCtrl::OnTokenUnLock), XEvent::CB_TokenUnLock);
}

// Follows the same steps as the monster tab, with the teacher tables and HasTeacher.
void XIllustrationTeacherBoxCtrl::Init(XIllustrationTabBox* view) {
    XIllustrationBoxCtrl::Init(view);
    XEventManager::AddEvent(Handler(this, &XIllustrationTeacherBoxCtrl::OnTeacherUnLock), XEvent::CB_TeacherUnLock);
    XEventManager::AddEvent(Handler(this, &XIllustrationTeacherBoxCtrl::OnTokenUnLock), XEvent::CB_TokenUnLock);
    XMainUD* ud = XMainDataMgr::MainUD();
    auto items = std::make_shared<DataSource::List>();
    for (const auto& [id, teacher] : XTeacherVoCfgMgr::SP()->ItemTable()) {
        const bool own = ud && ud->HasTeacher(id);
        items->push_back(XIllustrationPanelItemVo::CreateXTeacherVo(
            *teacher, own ? OwnedOf(teacher->Token()) : std::set<int32_t>{}, own));
    }
    // These teachers enter without ownership or tokens, yet they count towards the total.
    for (const auto& [id, teacher] : XFalseTeackerVoCfgMgr::SP()->ItemTable())
        items->push_back(XIllustrationPanelItemVo::CreateXTeacherVo(*teacher, {}, false));
    MakeData(std::move(items), true);
    UpdateCount();
}

void XIllustrationTeacherBoxCtrl::UpdateCount() {
    SetCount(OwnedCount(), static_cast<int32_t>(XTeacherVoCfgMgr::SP()->ItemTable().size() +
                                                XFalseTeackerVoCfgMgr::SP()->ItemTable().size()));
}

void XIllustrationTeacherBoxCtrl::OnTeacherUnLock(const VLArgs& args) {
    if (!m_Data || args.Empty()) return;
    auto vo = m_Data->FindVoToID(args.GetInt(0));
    if (!vo) return;
    vo->SetOwn(true);
    // Replaces the tokens as a whole, so those gained before the teacher was unlocked appear now.
    if (const XTeacherVo* teacher = XTeacherVoCfgMgr::SP()->GetConfig(vo->ID()))
        vo->Tokens() = OwnedOf(teacher->Token());
    RefreshCell(vo);
    UpdateCount();
}

// The token names its teacher through OwnID; tokens with another OwnType are left to the other
// tabs.
void XIllustrationTeacherBoxCtrl::OnTokenUnLock(const VLArgs& args) {
    const XTokenVo* token = TokenArg(args);
    if (!m_Data || !token || token->OwnType() != OWN_TEACHER) return;
    auto vo = m_Data->FindVoToID(token->OwnID());
    if (!vo) return;
    vo->Tokens().insert(token->ID());
    RefreshCell(vo);
}

// ---- tokens

XIllustrationTokenBoxCtrl::~XIllustrationTokenBoxCtrl() { Unsubscribe(); }

void XIllustrationTokenBoxCtrl::Unsubscribe() {
    if (!XEventManager::IsInitialised()) return;
    XEventManager::RemoveEvent(Handler(this, &XIllustrationTokenBoxCtrl::OnTokenUnLock), XEvent::CB_TokenUnLock);
}

// Tokens come from a single table and carry no tokens of their own. Passing false to MakeData
// leaves them in the table's iteration order.
void XIllustrationTokenBoxCtrl::Init(XIllustrationTabBox* view) {
    XIllustrationBoxCtrl::Init(view);
    XEventManager::AddEvent(Handler(this, &XIllustrationTokenBoxCtrl::OnTokenUnLock), XEvent::CB_TokenUnLock);
    auto items = std::make_shared<DataSource::List>();
    for (const auto& [id, token] : XTokenVoCfgMgr::SP()->ItemTable())
        items->push_back(XIllustrationPanelItemVo::CreateXTokenVo(*token, XMainDataMgr::SP()->HasToken(id)));
    MakeData(std::move(items), false);
    UpdateCount();
}

void XIllustrationTokenBoxCtrl::UpdateCount() {
    SetCount(OwnedCount(), static_cast<int32_t>(XTokenVoCfgMgr::SP()->ItemTable().size()));
}

// Looks the entry up by the token's own ID, whatever its OwnType. For token 7 with OwnType 1 and
// OwnID 3, this tab marks entry 7 as owned, the teacher tab adds 7 to the tokens of entry 3, and
// the monster tab ignores the event.
void XIllustrationTokenBoxCtrl::OnTokenUnLock(const VLArgs& args) {
    const XTokenVo* token = TokenArg(args);
    if (!m_Data || !token) return;
    auto vo = m_Data->FindVoToID(token->ID());
    if (!vo) return;
    vo->SetOwn(true);
    RefreshCell(vo);
    UpdateCount();
}
