// The controller of the material list (screen 50008): one entry per material record of the
// player, in record order, kept in step with CB_MaterialUpdate (redrawn at once while shown,
// else on the next show). Registered once by XUIDefine; main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/small/XMaterialPanel.h"
#include "game/ui/small/XMaterialPanelItemVo.h"
#include "game/ui/widget/XLoopScrollDataSource.h"

class XMaterialPanelCtrl : public VLUICtrlTemplate<XMaterialPanel> {
public:
    using DataSource = XLoopScrollDataSource<XMaterialPanelItemVo, int32_t>;

    explicit XMaterialPanelCtrl(const VLUIVo& vo);
    ~XMaterialPanelCtrl() override;

    const DataSource* Data() const { return m_Data.get(); }
    bool IsDirty() const { return m_IsDirty; }

protected:
    void created() override;
    void showed() override;
    void destoryed() override;

private:
    void OnMaterialUpdate(const VLArgs& args);
    void Changed();

    std::unique_ptr<DataSource> m_Data;
    bool m_IsDirty = false;
};
