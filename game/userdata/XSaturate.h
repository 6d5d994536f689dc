// Money and times that stop at the ends of their range instead of wrapping: gold at 2^63 - 1
// stays there (a wrap would turn a rich player into one owing 9.2e18), and a difference of two
// far-apart times cannot overflow. Stateless; any thread.
#pragma once

#include <cstdint>
#include <limits>

class XSaturate {
public:
    static int64_t Add(int64_t a, int64_t b) {
        int64_t r;
        if (!__builtin_add_overflow(a, b, &r)) return r;
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    static int64_t Sub(int64_t a, int64_t b) {
        int64_t r;
        if (!__builtin_sub_overflow(a, b, &r)) return r;
        return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
};
