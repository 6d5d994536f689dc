// A monster skill row (table 10011): its skill class, when it runs and the buff it applies.
// Owned by its table manager, read-only after loading. Main thread.
#pragma once

#include <cstdint>
#include <string>

#include "framework/config/ITabItemWith1Key.h"
#include "framework/config/VLFieldTable.h"

class XSkillVo : public ITabItemWith1Key<int32_t> {
public:
    int32_t ID() const { return m_ID; }
    const std::string& Name() const { return m_Name; }
    int32_t FactroyID() const { return m_FactroyID; }
    int32_t ExeType() const { return m_ExeType; }
    int32_t BuffID() const { return m_BuffID; }
    const std::string& Description() const { return m_Description; }
    int32_t GetKey1() const override { return m_ID; }

    static const VLFieldTable<XSkillVo>& Fields();

private:
    int32_t m_ID = 0;
    std::string m_Name;
    int32_t m_FactroyID = 0;
    int32_t m_ExeType = 0;
    int32_t m_BuffID = 0;
    std::string m_Description;
};
