/*
 * Pairs the view's tabs with the tab controllers by index and switches between their pages. The
 * constructor registers the templates and makes the controllers; created() later binds them to the
 * view and turns on the first tab.
 */
#include "game/ui/illustration/XIllustrationPanelCtrl.h"

#include "engine/ui/Button.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/widget/XToggleTab.h"

namespace {
// Initialising this constant performs the registration during static initialisation.
const bool s_Tour = XScreenTour::Register(XUIDefine::IllustrationPanel, "collection",
                                          [] { XScreenTour::Show(XUIDefine::IllustrationPanel); });
const bool s_TourTeachers = XScreenTour::Register(XUIDefine::IllustrationPanel, "collection-teachers", [] {
    XScreenTour::Show(XUIDefine::IllustrationPanel);
    auto* ctrl = VLUIMananger::SP()->GetUICtrl<XIllustrationPanelCtrl>(XUIDefine::IllustrationPanel);
    // Index 1 is the teachers' tab, which exists only once the view has been built.
    if (ctrl && ctrl->GetView() && ctrl->GetView()->Tabs().size() > 1) ctrl->GetView()->Tabs()[1]->SetIsOn(true);
});
} // namespace

XIllustrationPanelCtrl::XIllustrationPanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) {
    XIllustrationPanel::RegisterTemplate();
    // This order must match the tabs made in XIllustrationPanel::Build.
    m_TabCtrl.push_back(std::make_unique<XIllustrationMonsterBoxCtrl>());
    m_TabCtrl.push_back(std::make_unique<XIllustrationTeacherBoxCtrl>());
    m_TabCtrl.push_back(std::make_unique<XIllustrationTokenBoxCtrl>());
}

void XIllustrationPanelCtrl::created() {
    XIllustrationPanel* view = GetView();
    // The smallest of the three sizes keeps every index below valid.
    const size_t n = std::min(view->Tabs().size(), std::min(view->TabViews().size(), m_TabCtrl.size()));
    for (size_t i = 0; i < n; ++i) {
        m_TabCtrl[i]->Init(view->TabViews()[i]);
        view->Tabs()[i]->Init(static_cast<int32_t>(i), [this](int32_t index) { OnTab(index); });
    }
    // Reset before the first tab is switched on, because its callback sets both through OnTab.
    m_CurTab = nullptr;
    m_CurTabIndex = -1;
    if (n > 0) view->Tabs()[0]->SetIsOn(true);
}

void XIllustrationPanelCtrl::OnTab(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_TabCtrl.size()) return;
    // Closing comes before showing, so choosing the current tab again leaves its page visible.
    if (m_CurTab) m_CurTab->Close();
    m_CurTab = m_TabCtrl[static_cast<size_t>(index)].get();
    m_CurTabIndex = index;
    m_CurTab->Show();
}
