// A teacher row (tables 10004 and 11004): rarity, recruitment weight, reward price and star
// upgrades. Owned by its table manager, read-only after loading. Main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/config/ITabItemWith1Key.h"
#include "framework/config/VLFieldTable.h"
#include "game/config/XTeacherUpgradeVo.h"

// Holds one teacher row, filled through the member pointers in Fields() and read through const
// getters. XTeacherVoCfgMgr indexes it by ID(), groups it by Level() and adds its Weight() to that
// level's total.
class XTeacherVo : public ITabItemWith1Key<int32_t> {
public:
    int32_t ID() const { return m_ID; }
    const std::string& Name() const { return m_Name; }
    int32_t AssetID() const { return m_AssetID; }
    const std::string& IconUrl() const { return m_IconUrl; }
    const std::string& CardUrl() const { return m_CardUrl; }
    const std::string& ChipUrl() const { return m_ChipUrl; }
    // XTeacherVoCfgMgr accepts 0, 1 and 2; a row with any other level is logged and left out of
    // the id table too.
    int32_t Level() const { return m_Level; }
    int32_t Weight() const { return m_Weight; }
    int64_t Bonus() const { return m_Bonus; }
    const std::vector<int32_t>& Token() const { return m_Token; }
    // Refers to the vector inside the row, so it is valid no longer than the row.
    const std::vector<XTeacherUpgradeVo>& Upgrade() const { return m_Upgrade; }
    const std::string& Description() const { return m_Description; }
    // Must match ID(), the key XTeacherVoCfgMgr files the row under.
    int32_t GetKey1() const override { return m_ID; }

    static const VLFieldTable<XTeacherVo>& Fields();

private:
    int32_t m_ID = 0;
    std::string m_Name;
    int32_t m_AssetID = 0;
    std::string m_IconUrl;
    std::string m_CardUrl;
    std::string m_ChipUrl;
    int32_t m_Level = 0;
    // Converted to a plain int32_t by Weight().
    VLObscuredInt32 m_Weight;
    VLObscuredInt64 m_Bonus;
    std::vector<int32_t> m_Token;
    std::vector<XTeacherUpgradeVo> m_Upgrade;
    std::string m_Description;
};
