// A monster row (tables 10001 and 11001): what arrives, how long it studies and what it pays.
// Owned by its table manager, read-only after loading, shared as a const pointer. Main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/config/ITabItemWith1Key.h"
#include "framework/config/VLFieldTable.h"

// Holds one row whose members are private and have no setters; values come in through the member
// pointers listed in Fields() and go out through const getters. XMonsterVoCfgMgr indexes the row
// by ID() and groups it by SpawnLevel().
class XMonsterVo : public ITabItemWith1Key<int32_t> {
public:
    int32_t ID() const { return m_ID; }
    const std::string& Name() const { return m_Name; }
    int32_t AssetID() const { return m_AssetID; }
    const std::string& IconUrl() const { return m_IconUrl; }
    // XMonsterVoCfgMgr accepts 0, 1 and 2 and uses the value as an array index; a row with 3 is
    // logged and skipped.
    int32_t SpawnLevel() const { return m_SpawnLevel; }
    // The stored type is VLObscuredInt32, so the return converts it to a plain int32_t.
    int32_t Weight() const { return m_Weight; }
    int32_t Time() const { return m_Time; }
    int64_t Gold() const { return m_Gold; }
    int64_t TimeGold() const { return m_TimeGold; }
    // Refers to the row's own vector, so it must not outlive the row.
    const std::vector<int32_t>& Token() const { return m_Token; }
    const std::vector<int32_t>& Likes() const { return m_Likes; }
    int32_t SkillID() const { return m_SkillID; }
    int64_t Prestige() const { return m_Prestige; }
    int32_t Teacbook() const { return m_Teacbook; }
    bool Task() const { return m_Task; }
    const std::string& Description() const { return m_Description; }
    // Must stay the same value as ID(), which XMonsterVoCfgMgr uses as its map key.
    int32_t GetKey1() const override { return m_ID; }

    static const VLFieldTable<XMonsterVo>& Fields();

private:
    int32_t m_ID = 0;
    std::string m_Name;
    int32_t m_AssetID = 0;
    std::string m_IconUrl;
    // The default is itself a valid level: a row where this is never set would join pool 0.
    int32_t m_SpawnLevel = 0;
    VLObscuredInt32 m_Weight;
    VLObscuredInt32 m_Time;
    VLObscuredInt64 m_Gold;
    VLObscuredInt64 m_TimeGold;
    std::vector<int32_t> m_Token;
    std::vector<int32_t> m_Likes;
    int32_t m_SkillID = 0;
    VLObscuredInt64 m_Prestige;
    int32_t m_Teacbook = 0;
    bool m_Task = false;
    std::string m_Description;
};
