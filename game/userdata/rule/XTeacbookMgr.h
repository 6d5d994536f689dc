// Owned textbooks: unlocking, upgrading, and the income each level adds to the monsters tied to
// the textbook (and, for golden textbooks, to every monster), plus the prestige it grants once.
// Static; main thread only.
#pragma once

#include <cstdint>
#include <memory>

class XTeacbookPo;

class XTeacbookMgr {
public:
    static constexpr int32_t GOLDEN = 5;

    static void Init() {}
    static void AddTeacbook(int32_t teacbookID);
    static void UpgradeTeacbook(const std::shared_ptr<XTeacbookPo>& teacbookPo);
    // Applies the increase of level `level` over the level below (level 0: its values).
    static void ApplyLevelIncome(int32_t teacbookID, int32_t level);
};
