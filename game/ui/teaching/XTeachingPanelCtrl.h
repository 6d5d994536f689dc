// The controller of the teaching panel (screen 50015), opened by the HUD's 教学 button: tab 0 the
// market (timed slots bought through UD_MarketBuy, whole-market refreshes through
// UD_MarketAllRefresh for 10000 gold or a "市场24小时刷新" video), tab 1 the library (the owned
// textbooks, "owned/total", a cell opens the textbook info panel 50016). The tab controllers and
// their subscriptions live as long as the controller; the market's 1-second tick runs only while
// its tab is shown. Registered once by XUIDefine; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/teaching/XTeachingPanel.h"
#include "game/ui/widget/XLoopScrollDataSource.h"

class XMarketSlotPo;

class XTeachingBoxCtrl {
public:
    virtual ~XTeachingBoxCtrl() = default;
    virtual void Init(eng::GameObject* box) { m_Go = box; }
    virtual void Show() {
        if (m_Go) m_Go->SetActive(true);
    }
    virtual void Close() {
        if (m_Go) m_Go->SetActive(false);
    }

protected:
    eng::Ref<eng::GameObject> m_Go;
};

class XTeachingMarketBoxCtrl : public XTeachingBoxCtrl {
public:
    static constexpr const char* VIDEO_NAME = "市场24小时刷新";
    static constexpr const char* TEXT_GOLD = "是否花10000金币刷新?";
    static constexpr const char* TEXT_VIDEO = "是否观看广告刷新?";
    static constexpr const char* TEXT_TOP_UP = "是否观看广告补齐差价?";
    static constexpr int64_t REFRESH_GOLD = 10000;

    ~XTeachingMarketBoxCtrl() override;
    void Init(eng::GameObject* box) override;
    void Show() override;
    void Close() override;
    XTeachingMarketBox* View() const { return m_View.Get(); }

private:
    void BuildSlots();
    void Fill(XTeachingPanelMarketItemVo& vo, const std::shared_ptr<XMarketSlotPo>& slot) const;
    void UpdateRefreshBtn();
    void UpdateTimes(float dt = 0);
    void ClickSlot(int32_t index);
    void ClickRefresh();
    void ConfirmRefresh();
    void OnAllRefresh(const VLArgs& args);
    void OnMarketRefresh(const VLArgs& args);
    void OnSlotSupplement(const VLArgs& args);
    void OnSlotUnLock(const VLArgs& args);
    void OnMarketBuy(const VLArgs& args);

    eng::Ref<XTeachingMarketBox> m_View;
    bool m_IsVideoToGold = false;
    bool m_Subscribed = false;
};

class XTeachingLibraryBoxCtrl : public XTeachingBoxCtrl {
public:
    ~XTeachingLibraryBoxCtrl() override;
    void Init(eng::GameObject* box) override;
    void Show() override;
    void Close() override;
    XTeachingLibraryBox* View() const { return m_View.Get(); }
    int32_t Total() const { return m_Total; }
    int Count() const { return m_Data ? m_Data->Count() : 0; }

private:
    void UpdateStatistics();
    void RequestRefresh();
    void OnTeacbookUnLock(const VLArgs& args);
    void OnTeacbookUpgrade(const VLArgs& args);

    eng::Ref<XTeachingLibraryBox> m_View;
    std::unique_ptr<XLoopScrollDataSource<XTeachingPanelLibraryItemVo, int32_t>> m_Data;
    int32_t m_Total = 0;
    bool m_IsDirty = false;
    bool m_IsShow = false;
    bool m_Subscribed = false;
};

class XTeachingPanelCtrl : public VLUICtrlTemplate<XTeachingPanel> {
public:
    explicit XTeachingPanelCtrl(const VLUIVo& vo);
    XTeachingMarketBoxCtrl* Market() const { return m_Market; }
    XTeachingLibraryBoxCtrl* Library() const { return m_Library; }
    XTeachingBoxCtrl* CurTab() const { return m_CurTab; }

protected:
    void created() override;
    void showed() override;
    void hided() override;

private:
    void OnTab(int32_t index);

    std::vector<std::unique_ptr<XTeachingBoxCtrl>> m_TabCtrl;
    XTeachingMarketBoxCtrl* m_Market = nullptr;
    XTeachingLibraryBoxCtrl* m_Library = nullptr;
    XTeachingBoxCtrl* m_CurTab = nullptr;
};
