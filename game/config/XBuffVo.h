// A buff row (table 10012): its buff class, how it stacks and the two attributes it changes.
// Owned by its table manager, read-only after loading. Main thread.
#pragma once

#include <cstdint>

#include "framework/config/ITabItemWith1Key.h"
#include "framework/config/VLFieldTable.h"

class XBuffVo : public ITabItemWith1Key<int32_t> {
public:
    int32_t ID() const { return m_ID; }
    int32_t FactroyID() const { return m_FactroyID; }
    int32_t ChangeType() const { return m_ChangeType; }
    int32_t Priority() const { return m_Priority; }
    int32_t Conflict() const { return m_Conflict; }
    int32_t AttrType1() const { return m_AttrType1; }
    int32_t AttrValue1() const { return m_AttrValue1; }
    int32_t AttrType2() const { return m_AttrType2; }
    int32_t AttrValue2() const { return m_AttrValue2; }
    int32_t GetKey1() const override { return m_ID; }

    static const VLFieldTable<XBuffVo>& Fields();

private:
    int32_t m_ID = 0;
    int32_t m_FactroyID = 0;
    int32_t m_ChangeType = 0;
    int32_t m_Priority = 0;
    int32_t m_Conflict = 0;
    int32_t m_AttrType1 = 0;
    int32_t m_AttrValue1 = 0;
    int32_t m_AttrType2 = 0;
    int32_t m_AttrValue2 = 0;
};
