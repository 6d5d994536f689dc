// A tutorial step row (table 10013), grouped by group and keyed by id inside it.
// Owned by its table manager, read-only after loading. Main thread.
#pragma once

#include <cstdint>
#include <string>

#include "framework/config/ITabItemWith2Key.h"
#include "framework/config/VLFieldTable.h"

// Holds one tutorial step, written through the member pointers that Fields collects and read
// through plain getters. There are no setters, so code that holds a row cannot change it.
class XGuideVo : public ITabItemWith2Key<int32_t, int32_t> {
public:
    int32_t ID() const { return m_ID; }
    int32_t Group() const { return m_Group; }
    bool IsSave() const { return m_IsSave; }
    int32_t SaveID() const { return m_SaveID; }
    bool IsAuto() const { return m_IsAuto; }
    int32_t NextID() const { return m_NextID; }
    int32_t UIID() const { return m_UIID; }
    int32_t UiGuideID() const { return m_UiGuideID; }
    // The text getters return references into the row, valid only as long as the row itself.
    const std::string& TriggerID() const { return m_TriggerID; }
    const std::string& StepID() const { return m_StepID; }
    int32_t TemplateID() const { return m_TemplateID; }
    const std::string& Content() const { return m_Content; }
    // The group is the outer key and the id the inner one: a step with id 7 in group 3 has the
    // keys (3, 7). Swapping the two would file each step under its own id.
    int32_t GetKey1() const override { return m_Group; }
    int32_t GetKey2() const override { return m_ID; }

    static const VLFieldTable<XGuideVo>& Fields();

private:
    // The initial values are what a getter returns for a member that loading did not fill: 0,
    // false or an empty string.
    int32_t m_ID = 0;
    int32_t m_Group = 0;
    bool m_IsSave = false;
    int32_t m_SaveID = 0;
    bool m_IsAuto = false;
    int32_t m_NextID = 0;
    int32_t m_UIID = 0;
    int32_t m_UiGuideID = 0;
    std::string m_TriggerID;
    std::string m_StepID;
    int32_t m_TemplateID = 0;
    std::string m_Content;
};
