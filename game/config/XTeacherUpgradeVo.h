// One star upgrade of a teacher row: its gold cost, prestige requirement and fragments.
// Held by value inside its XTeacherVo. Main thread.
#pragma once

#include <cstdint>

#include "framework/config/VLFieldTable.h"

class XTeacherUpgradeVo {
public:
    int64_t Gold() const { return m_Gold; }
    int64_t Prestige() const { return m_Prestige; }
    int32_t FragmentNum() const { return m_FragmentNum; }

    static const VLFieldTable<XTeacherUpgradeVo>& Fields();

private:
    VLObscuredInt64 m_Gold;
    VLObscuredInt64 m_Prestige;
    int32_t m_FragmentNum = 0;
};
