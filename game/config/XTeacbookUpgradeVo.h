// One level of a textbook row: the cost of the next upgrade and the income bonus at this
// level. Held by value inside its XTeacbookVo. Main thread.
#pragma once

#include <cstdint>

#include "framework/config/VLFieldTable.h"

class XTeacbookUpgradeVo {
public:
    int64_t UpGold() const { return m_UpGold; }
    int64_t UpPrestige() const { return m_UpPrestige; }
    int32_t UpFragmentNum() const { return m_UpFragmentNum; }
    int32_t UpFragmentID() const { return m_UpFragmentID; }
    int64_t Prestige() const { return m_Prestige; }
    int64_t Gold() const { return m_Gold; }

    static const VLFieldTable<XTeacbookUpgradeVo>& Fields();

private:
    VLObscuredInt64 m_UpGold;
    VLObscuredInt64 m_UpPrestige;
    int32_t m_UpFragmentNum = 0;
    int32_t m_UpFragmentID = 0;
    VLObscuredInt64 m_Prestige;
    VLObscuredInt64 m_Gold;
};
