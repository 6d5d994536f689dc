// A furniture row (table 10002): the slot it fits, its price, its yield and the next piece of
// its chain. Owned by its table manager, read-only after loading. Main thread.
#pragma once

#include <cstdint>
#include <string>

#include "framework/config/ITabItemWith1Key.h"
#include "framework/config/VLFieldTable.h"

class XFurnitureVo : public ITabItemWith1Key<int32_t> {
public:
    int32_t ID() const { return m_ID; }
    int32_t Type() const { return m_Type; }
    int32_t FactroyID() const { return m_FactroyID; }
    const std::string& Fname() const { return m_Fname; }
    const std::string& Icon() const { return m_Icon; }
    int32_t AssetID() const { return m_AssetID; }
    int32_t NextID() const { return m_NextID; }
    int64_t Gold() const { return m_Gold; }
    int64_t Prestige() const { return m_Prestige; }
    int64_t AddPrestige() const { return m_AddPrestige; }
    int64_t Income() const { return m_Income; }
    const std::string& Description() const { return m_Description; }
    int32_t GetKey1() const override { return m_ID; }

    static const VLFieldTable<XFurnitureVo>& Fields();

private:
    int32_t m_ID = 0;
    int32_t m_Type = 0;
    int32_t m_FactroyID = 0;
    std::string m_Fname;
    std::string m_Icon;
    int32_t m_AssetID = 0;
    int32_t m_NextID = 0;
    VLObscuredInt64 m_Gold;
    VLObscuredInt64 m_Prestige;
    VLObscuredInt64 m_AddPrestige;
    VLObscuredInt64 m_Income;
    std::string m_Description;
};
