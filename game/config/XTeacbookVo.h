// A textbook row (table 10006): colour level, research formula and per-level upgrades.
// Owned by its table manager, read-only after loading. Main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/config/ITabItemWith1Key.h"
#include "framework/config/VLFieldTable.h"
#include "game/config/XTeacbookUpgradeVo.h"

class XTeacbookVo : public ITabItemWith1Key<int32_t> {
public:
    int32_t ID() const { return m_ID; }
    const std::string& Name() const { return m_Name; }
    const std::string& IconUrl() const { return m_IconUrl; }
    int32_t Level() const { return m_Level; }
    int32_t FormulaID() const { return m_FormulaID; }
    const std::vector<XTeacbookUpgradeVo>& Upgrade() const { return m_Upgrade; }
    const std::string& Description() const { return m_Description; }
    int32_t GetKey1() const override { return m_ID; }

    static const VLFieldTable<XTeacbookVo>& Fields();

private:
    int32_t m_ID = 0;
    std::string m_Name;
    std::string m_IconUrl;
    int32_t m_Level = 0;
    int32_t m_FormulaID = 0;
    std::vector<XTeacbookUpgradeVo> m_Upgrade;
    std::string m_Description;
};
