// A school level row (table 10015; its position is the level): name, prestige needed and the
// asset shown on reaching it. Owned by its table manager, read-only after loading. Main thread.
#pragma once

#include <cstdint>
#include <string>

#include "framework/config/ITabItem.h"
#include "framework/config/VLFieldTable.h"

class XSchoolLevelVo : public ITabItem {
public:
    const std::string& LevelName() const { return m_LevelName; }
    int64_t LevelPrestige() const { return m_LevelPrestige; }
    int32_t AssetsID() const { return m_AssetsID; }

    static const VLFieldTable<XSchoolLevelVo>& Fields();

private:
    std::string m_LevelName;
    VLObscuredInt64 m_LevelPrestige;
    int32_t m_AssetsID = 0;
};
