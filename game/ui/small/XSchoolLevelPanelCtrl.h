// The controller of the school level list (screen 50027): makes one row per level (entry 0,
// the starting school, is not listed) and marks the reached ones again on CB_SchoolLevel.
// Registered once by XUIDefine; main thread only.
#pragma once

#include <vector>

#include "engine/core/Ref.h"

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/small/XSchoolLevelPanel.h"

#include "game/ui/small/XSchoolLevelPanelItem.h"

class XSchoolLevelPanelCtrl : public VLUICtrlTemplate<XSchoolLevelPanel> {
public:
    explicit XSchoolLevelPanelCtrl(const VLUIVo& vo);
    ~XSchoolLevelPanelCtrl() override;

    const std::vector<eng::Ref<XSchoolLevelPanelItem>>& Items() const { return m_Items; }

protected:
    void created() override;
    void destoryed() override { m_Items.clear(); }

private:
    void OnSchoolLevel(const VLArgs& args);

    std::vector<eng::Ref<XSchoolLevelPanelItem>> m_Items;
};
