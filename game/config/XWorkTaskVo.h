// A work task row (table 10010): level group, unlock prestige, duration, success chance and
// rewards. Owned by its table manager, read-only after loading. Main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/config/ITabItemWith1Key.h"
#include "framework/config/VLFieldTable.h"

// Gives one task row to its readers through const getters and offers no setter of its own;
// Fields() hands out the field table for this type. GetKey1() and ID() both return m_ID, so the
// key seen through the base interface cannot differ from the row's own id.
class XWorkTaskVo : public ITabItemWith1Key<int32_t> {
public:
    int32_t ID() const { return m_ID; }
    const std::string& Name() const { return m_Name; }
    int64_t LockValue() const { return m_LockValue; }
    int32_t Level() const { return m_Level; }
    int32_t Time() const { return m_Time; }
    int32_t Probability() const { return m_Probability; }
    int64_t Gold() const { return m_Gold; }
    int64_t Prestige() const { return m_Prestige; }
    const std::vector<int32_t>& Items() const { return m_Items; }
    const std::vector<int32_t>& ItemsNum() const { return m_ItemsNum; }
    const std::string& Description() const { return m_Description; }
    int32_t GetKey1() const override { return m_ID; }

    static const VLFieldTable<XWorkTaskVo>& Fields();

private:
    int32_t m_ID = 0;
    std::string m_Name;
    int64_t m_LockValue = 0;
    int32_t m_Level = 0;
    int32_t m_Time = 0;
    int32_t m_Probability = 0;
    // Gold and prestige are held as VLObscuredInt64, unlike the plain integers beside them, and
    // turn into int64_t in their getters.
    VLObscuredInt64 m_Gold;
    VLObscuredInt64 m_Prestige;
    // Both lists are returned by const reference, so such a reference is valid only as long as the
    // row.
    std::vector<int32_t> m_Items;
    std::vector<int32_t> m_ItemsNum;
    std::string m_Description;
};
