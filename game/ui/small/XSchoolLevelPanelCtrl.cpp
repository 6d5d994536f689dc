/*
 * Fills the school level list from the level table and keeps its "reached" tags in step with the
 * player's level. The rows are made once in created; later level events only switch tags, so
 * m_Items must keep the table's order, with row 0 standing for table entry 1.
 */
#include "game/ui/small/XSchoolLevelPanelCtrl.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/XSchoolLevelVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/ui/small/XSchoolLevelPanelItem.h"
#include "game/ui/small/XSmallPanelKit.h"
#include "game/userdata/XMainDataMgr.h"

namespace {
using Handler = XEventManager::XEventHandler;

int32_t SchoolLevel() {
    XMainUD* ud = XMainDataMgr::MainUD();
    // Without player data the level counts as 0, which tags no row because the listed levels start
    // at 1.
    return ud ? ud->SchoolLevel() : 0;
}
const bool s_Tour = XScreenTour::Register(XUIDefine::SchoolLevelPanel, "school-levels",
                                          [] { XScreenTour::Show(XUIDefine::SchoolLevelPanel); });
} // namespace

XSchoolLevelPanelCtrl::XSchoolLevelPanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) {
    XSchoolLevelPanel::RegisterTemplate();
}

XSchoolLevelPanelCtrl::~XSchoolLevelPanelCtrl() {
    // The handler is matched by object and method, so this must name the same pair that created
    // added. The check covers an event manager that is already gone.
    if (XEventManager::IsInitialised())
        XEventManager::RemoveEvent(Handler(this, &XSchoolLevelPanelCtrl::OnSchoolLevel), XEvent::CB_SchoolLevel);
}

void XSchoolLevelPanelCtrl::created() {
    XEventManager::AddEvent(Handler(this, &XSchoolLevelPanelCtrl::OnSchoolLevel), XEvent::CB_SchoolLevel);
    XSchoolLevelPanel* view = GetView();
    m_Items.clear();
    const auto* levels = XSchoolLevelVoCfgMgr::SP();
    const int32_t reached = SchoolLevel();
    for (int i = 1; i < levels->Count(); ++i) {
        const XSchoolLevelVo* vo = (*levels)[i];
        XSchoolLevelPanelItem* item = XSchoolLevelPanelItem::Create(view->m_Content);
        item->m_Cup->sprite = XSmallPanelKit::AssetSprite(vo->AssetsID());
        item->m_LevelTxt->SetText(vo->LevelName());
        item->m_LevelCondTxt->SetText(std::to_string(vo->LevelPrestige()));
        // The table index doubles as the level number: with level 2 reached, entries 1 and 2 are
        // tagged and entry 3 is not.
        item->m_Tag->SetActive(reached >= i);
        m_Items.emplace_back(item);
    }
    // Runs after the loop because it places the children that exist at that moment and sizes the
    // content to them.
    XSmallPanelKit::StackRows(view->m_Content, XSchoolLevelPanelItem::HEIGHT, 12);
}

void XSchoolLevelPanelCtrl::OnSchoolLevel(const VLArgs&) {
    const int32_t reached = SchoolLevel();
    // Adding 1 turns the row index back into a level: at level 2, rows 0 and 1 pass and row 2
    // needs 3. Rows whose object is gone give null and are skipped.
    for (size_t i = 0; i < m_Items.size(); ++i)
        if (XSchoolLevelPanelItem* item = m_Items[i].Get())
            item->m_Tag->SetActive(reached >= static_cast<int32_t>(i) + 1);
}
