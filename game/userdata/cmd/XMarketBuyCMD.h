// UD_MarketBuy: buys the material of a market slot for gold or paper; each purchase today adds 10 % of the base price.
// Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XMarketBuyCMD {
public:
    static void Execute(const VLArgs& args);
};
