// The two small pop-ups of the market (and of the book research panel): the purchase pop-up
// (the material's icon, 购买 enabled only when the price is affordable, 取消) and the confirm
// pop-up (a question, 确定 and 取消, whose listeners the caller adds and Close removes). Each is
// a component on a house pop-up frame built by Build(parent). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/ui/main/XUIStylePanel.h"

namespace eng {
class Button;
class Image;
class Text;
} // namespace eng

struct XMarketBuyPopVo {
    int32_t MarketSlotIndex = -1;
    std::string IconUrl;
    bool Money = false; // the player can afford the price
};

class XMarketBuyPop : public eng::Component {
public:
    static constexpr const char* TITLE = "购买材料";
    static constexpr const char* CONFIRM = "购买";
    static constexpr const char* CANCEL = "取消";

    static XMarketBuyPop* Build(eng::GameObject* parent);
    void Show(const XMarketBuyPopVo& vo);
    void Close();
    bool IsOpen() const;
    const XMarketBuyPopVo& Vo() const { return m_Vo; }
    eng::Button* ConfirmBtn() const { return m_ConfirmBtn.button; }
    eng::Button* CancelBtn() const { return m_CancelBtn.button; }

protected:
    void Start() override;

private:
    void ClickConfirm();

    eng::Image* m_Img = nullptr;
    XUIStylePanel::ActionButton m_ConfirmBtn;
    XUIStylePanel::ActionButton m_CancelBtn;
    XMarketBuyPopVo m_Vo;
    bool m_Bound = false;
};

class XMarketRefreshPop : public eng::Component {
public:
    static constexpr const char* TITLE = "提示";
    static constexpr const char* CONFIRM = "确定";
    static constexpr const char* CANCEL = "取消";

    static XMarketRefreshPop* Build(eng::GameObject* parent);
    // Sets the text; adds confirm and cancel (when given) to the buttons' listeners, which
    // accumulate until Close(); opens the pop-up.
    void Show(const std::string& text, std::function<void()> confirm, std::function<void()> cancel);
    // Removes every listener Show added and closes the pop-up.
    void Close();
    bool IsOpen() const;
    eng::Text* Txt() const { return m_Txt; }
    eng::Button* ConfirmBtn() const { return m_ConfirmBtn.button; }
    eng::Button* CancelBtn() const { return m_CancelBtn.button; }

private:
    eng::Text* m_Txt = nullptr;
    XUIStylePanel::ActionButton m_ConfirmBtn;
    XUIStylePanel::ActionButton m_CancelBtn;
    std::vector<int> m_ConfirmIds, m_CancelIds;
};
