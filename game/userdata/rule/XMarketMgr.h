// The market: slots opened by prestige, their cooling after a purchase, the full refreshes and
// the random offer. Static, with one generator seeded from the OS on first use. Main thread only.
#pragma once

#include <cstdint>

#include "engine/core/Random.h"

class XMarketMgr {
public:
    static constexpr int32_t FALLBACK_MATERIAL = 9001;
    static constexpr int64_t REFRESH_GOLD = 10000;
    static constexpr int32_t PAID_REFRESHES_PER_DAY = 5;

    static void Init();
    // Forgets the generator, so the next start draws a fresh seed as a new process would.
    static void Reset();
    // Opens, in order, the configured slots whose prestige requirement is met.
    static void UnlockMarketSlot();
    static void AllRefresh(bool isResetBuyCount);
    static int32_t RandomMaterial();
    // The offer for a draw a in [0, total weight).
    static int32_t MaterialForDraw(int32_t a);
    static void calculateMarket24Hour();
    // Puts slots whose cooling has ended back on offer with a new material.
    static void OfflineCalculate(int64_t now);
    static eng::Random& Generator();
};
