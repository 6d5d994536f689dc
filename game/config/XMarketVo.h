// A market offer row (table 10009): a material the market may draw and its weight.
// Owned by its table manager, read-only after loading. Main thread.
#pragma once

#include <cstdint>

#include "framework/config/ITabItem.h"
#include "framework/config/VLFieldTable.h"

class XMarketVo : public ITabItem {
public:
    int32_t ID() const { return m_ID; }
    int32_t Weight() const { return m_Weight; }

    static const VLFieldTable<XMarketVo>& Fields();

private:
    int32_t m_ID = 0;
    int32_t m_Weight = 0;
};
