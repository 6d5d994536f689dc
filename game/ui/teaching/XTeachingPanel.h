// The view of the teaching panel (screen 50015): the house frame with two pill tabs (市场,
// 图书馆) and one box per tab. The market box holds the daily-refresh countdown, the refresh
// button, one slot per configured market slot and the two pop-ups; the library box the
// "owned/total" text and a recycling list of the owned textbooks. Built by "ui/50015"; the
// controller owns its object. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UIMessage.h"
#include "framework/ui/VLUIBaseView.h"
#include "game/ui/main/XUIStylePanel.h"
#include "game/ui/widget/IXLoopScrollItemVo.h"

namespace eng {
class Button;
class Image;
class LoopScrollRect;
class Text;
} // namespace eng
class XToggleTab;
class XMarketBuyPop;
class XMarketRefreshPop;
class XMarketSlotVo;
class XMaterialVo;
class XTeacbookVo;
class XTeacbookPo;

enum class XTeachingPanelMarketItemEnum : int32_t { Lock = 0, Supplement = 1, Busyness = 2 };

struct XTeachingPanelMarketItemVo {
    const XMarketSlotVo* MarketSlotVo = nullptr;
    const XMaterialVo* MaterialVo = nullptr;
    XTeachingPanelMarketItemEnum Type = XTeachingPanelMarketItemEnum::Lock;
    int64_t CoolingTime = -1;
    int32_t Money = 0;
    int32_t MarketSlotIndex = 0;
};

// One market slot: locked, restocking (countdown) or open (name, icon, price).
class XTeachingPanelMarketItem : public eng::Component {
public:
    static XTeachingPanelMarketItem* Build(eng::GameObject* parent, eng::Vec2 pos);
    void SetData(std::shared_ptr<XTeachingPanelMarketItemVo> vo);
    void Refresh();
    void UpdateTime(int64_t now);
    const std::shared_ptr<XTeachingPanelMarketItemVo>& Vo() const { return m_Vo; }
    eng::Button* Button() const { return m_Button; }
    eng::Text* MoneyTxt() const { return m_MoneyTxt; }
    eng::Text* TimeTxt() const { return m_TimeTxt; }
    eng::Text* NameTxt() const { return m_NameTxt; }

private:
    eng::Text* m_NameTxt = nullptr;
    eng::Image* m_Img = nullptr;
    eng::GameObject* m_Lock = nullptr;
    eng::GameObject* m_Supplement = nullptr;
    eng::GameObject* m_MoneyBox = nullptr;
    eng::Image* m_MoneyIcon = nullptr;
    eng::Text* m_MoneyTxt = nullptr;
    eng::Text* m_TimeTxt = nullptr;
    eng::Button* m_Button = nullptr;
    std::shared_ptr<XTeachingPanelMarketItemVo> m_Vo;
};

class XTeachingMarketBox : public eng::Component {
public:
    void UpdateTimeTxt(int64_t seconds);
    XMarketBuyPop* MarketBuyPop() const { return m_MarketBuyPop; }
    XMarketRefreshPop* MarketRefreshPop() const { return m_MarketRefreshPop; }
    eng::Button* RefreshBtn() const { return m_RefreshBtn; }
    eng::Text* TimeTxt() const { return m_TimeTxt; }
    const std::vector<XTeachingPanelMarketItem*>& Items() const { return m_Items; }

private:
    friend class XTeachingPanel;
    XMarketBuyPop* m_MarketBuyPop = nullptr;
    XMarketRefreshPop* m_MarketRefreshPop = nullptr;
    eng::Button* m_RefreshBtn = nullptr;
    eng::Text* m_TimeTxt = nullptr;
    std::vector<XTeachingPanelMarketItem*> m_Items;
};

struct XTeachingPanelLibraryItemVo;

// A textbook of the library list: level frame, icon, name, the top-level tag.
class XTeachingPanelLibraryItem : public eng::Component, public eng::IMessageReceiver {
public:
    static constexpr const char* TEMPLATE = "ui/50015/library-item";
    static constexpr float HEIGHT = 132.0f;
    static void RegisterTemplate();
    void OnMessage(const std::string& name, const std::any& arg) override;
    void Refresh();
    const std::shared_ptr<XTeachingPanelLibraryItemVo>& Vo() const { return m_Vo; }

private:
    void Click();
    XUIStylePanel::Cell m_Cell;
    eng::Text* m_Level = nullptr;
    eng::GameObject* m_Tag = nullptr;
    std::shared_ptr<XTeachingPanelLibraryItemVo> m_Vo;
};

struct XTeachingPanelLibraryItemVo : public IXLoopScrollItemVo<int32_t> {
    int32_t KeyID() const override;
    const XTeacbookVo* TeacbookVo = nullptr;
    std::shared_ptr<XTeacbookPo> TeacboolPo;
    XTeachingPanelLibraryItem* View = nullptr;
    void Refresh() {
        if (View) View->Refresh();
    }
};

class XTeachingLibraryBox : public eng::Component {
public:
    eng::Text* StatisticsTxt() const { return m_StatisticsTxt; }
    eng::LoopScrollRect* ScrollRect() const { return m_ScrollRect; }

protected:
    void Start() override;

private:
    friend class XTeachingPanel;
    eng::Text* m_StatisticsTxt = nullptr;
    eng::LoopScrollRect* m_ScrollRect = nullptr;
};

class XTeachingPanel : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50015";
    static constexpr const char* TITLE = "教学";
    static constexpr float HEIGHT = 960.0f;

    static void RegisterTemplate();
    static eng::GameObject* Build(eng::GameObject* parent);

    const std::vector<XToggleTab*>& Tabs() const { return m_Tabs; }
    const std::vector<eng::GameObject*>& Boxs() const { return m_Boxs; }
    eng::Button* CloseBtn() const { return m_Frame.closeBtn; }

    void Show() override;

private:
    std::vector<XToggleTab*> m_Tabs;
    std::vector<eng::GameObject*> m_Boxs;
    XUIStylePanel::Frame m_Frame;
};
