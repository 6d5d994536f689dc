// How much of a recycling list the next refresh redraws: only the visible cells, or everything
// from the first cell because the number of entries changed.
#pragma once

#include <cstdint>

enum class XLoopRefreshEnum : int32_t {
    Normal = 0, // redraw the visible cells in place
    Total = 1,  // the entry count changed: refill from the first cell
};
