// UD_MarketAllRefresh: a new offer in every slot, five times a day, for 10000 gold or a video.
// Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XMarketAllRefreshCMD {
public:
    static void Execute(const VLArgs& args);
};
