// The controller of the furniture panel (screen 50003): lists every variant of the tapped slot
// (show argument: the furniture type) except its empty-spot entry, one reused row each, and
// turns a row's button into a purchase, a change of the piece in use, or — when only the video
// top-up makes it affordable — the rewarded-video confirm (50028) and then the "装饰差价" video.
// Gold and prestige changes mark the rows for a rebuild (at once while shown). Registered once
// by XUIDefine; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/furniture/XFurniturePanel.h"
#include "game/userdata/rule/XRuleButtons.h"

class XFurniturePanelItem;
class XFurnitureVo;

class XFurniturePanelCtrl : public VLUICtrlTemplate<XFurniturePanel> {
public:
    static constexpr const char* VIDEO_NAME = "装饰差价";

    explicit XFurniturePanelCtrl(const VLUIVo& vo);
    ~XFurniturePanelCtrl() override;

    const std::vector<XFurniturePanelItem*>& Items() const { return m_Items; }
    int32_t FurnitureType() const { return m_FurnitureType; }
    bool IsDirty() const { return m_IsDirty; }
    // The active rows, in list order.
    std::vector<XFurniturePanelItem*> ActiveItems() const;

protected:
    void created() override;
    void showed() override;
    // The rows go with the view.
    void destoryed() override { m_Items.clear(); }

private:
    void OnMoneyChanged(const VLArgs& args);
    void Rebuild();
    void MakeItems(size_t count);
    void OnClickItem(const XFurnitureVo* vo, XFurniturePanelItemButtonEnum state);
    void Buy(const XFurnitureVo* vo, bool video);
    void Use(const XFurnitureVo* vo);
    void OnVideoConfirmed();

    std::vector<XFurniturePanelItem*> m_Items;
    int32_t m_FurnitureType = 0;
    bool m_IsDirty = false;
    const XFurnitureVo* m_RewardedVo = nullptr;
    bool m_Subscribed = false;
};
