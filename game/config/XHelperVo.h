// A help text row (table 10014).
// Owned by its table manager, read-only after loading. Main thread.
#pragma once

#include <cstdint>
#include <string>

#include "framework/config/ITabItemWith1Key.h"
#include "framework/config/VLFieldTable.h"

class XHelperVo : public ITabItemWith1Key<int32_t> {
public:
    int32_t ID() const { return m_ID; }
    const std::string& Tip() const { return m_Tip; }
    int32_t GetKey1() const override { return m_ID; }

    static const VLFieldTable<XHelperVo>& Fields();

private:
    int32_t m_ID = 0;
    std::string m_Tip;
};
