// A token row (table 10003): a collectible a monster or teacher leaves behind, with its drop weight.
// Owned by its table manager, read-only after loading. Main thread.
#pragma once

#include <cstdint>
#include <string>

#include "framework/config/ITabItemWith1Key.h"
#include "framework/config/VLFieldTable.h"

class XTokenVo : public ITabItemWith1Key<int32_t> {
public:
    int32_t ID() const { return m_ID; }
    const std::string& Name() const { return m_Name; }
    const std::string& IconUrl() const { return m_IconUrl; }
    const std::string& Own() const { return m_Own; }
    int32_t OwnType() const { return m_OwnType; }
    int32_t OwnID() const { return m_OwnID; }
    int32_t Weight() const { return m_Weight; }
    const std::string& Description() const { return m_Description; }
    int32_t GetKey1() const override { return m_ID; }

    static const VLFieldTable<XTokenVo>& Fields();

private:
    int32_t m_ID = 0;
    std::string m_Name;
    std::string m_IconUrl;
    std::string m_Own;
    int32_t m_OwnType = 0;
    int32_t m_OwnID = 0;
    int32_t m_Weight = 0;
    std::string m_Description;
};
