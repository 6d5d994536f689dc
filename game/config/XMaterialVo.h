// A material row (table 10005): research ingredients and consumables.
// Owned by its table manager, read-only after loading. Main thread.
#pragma once

#include <cstdint>
#include <string>

#include "framework/config/ITabItemWith1Key.h"
#include "framework/config/VLFieldTable.h"

// Holds one material, filled through the member pointers that Fields lists and read through
// getters. The id is the row's only key, so name, type and priority may repeat between rows.
class XMaterialVo : public ITabItemWith1Key<int32_t> {
public:
    int32_t ID() const { return m_ID; }
    // Text is returned by reference to avoid a copy; a caller that may outlive the row must copy
    // it.
    const std::string& Name() const { return m_Name; }
    const std::string& IconUrl() const { return m_IconUrl; }
    int32_t Type() const { return m_Type; }
    const std::string& WorkTaskIcon() const { return m_WorkTaskIcon; }
    int32_t Priority() const { return m_Priority; }
    const std::string& Description() const { return m_Description; }
    int32_t GetKey1() const override { return m_ID; }

    // Static, so the column list can be had before a row exists.
    static const VLFieldTable<XMaterialVo>& Fields();

private:
    int32_t m_ID = 0;
    std::string m_Name;
    std::string m_IconUrl;
    int32_t m_Type = 0;
    std::string m_WorkTaskIcon;
    int32_t m_Priority = 0;
    std::string m_Description;
};
