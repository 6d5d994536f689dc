// A market slot row (table 10008; its position is the slot index): price, kind, unlock prestige
// and refresh cool-down. Owned by its table manager, read-only after loading. Main thread.
#pragma once

#include <cstdint>

#include "framework/config/ITabItem.h"
#include "framework/config/VLFieldTable.h"

class XMarketSlotVo : public ITabItem {
public:
    int64_t Money() const { return m_Money; }
    int32_t Type() const { return m_Type; }
    int64_t Prestige() const { return m_Prestige; }
    int32_t CoolingTime() const { return m_CoolingTime; }

    static const VLFieldTable<XMarketSlotVo>& Fields();

private:
    VLObscuredInt64 m_Money;
    int32_t m_Type = 0;
    VLObscuredInt64 m_Prestige;
    int32_t m_CoolingTime = 0;
};
