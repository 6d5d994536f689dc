/*
 * Checks that a masked integer reads back unchanged, is not held in plain form and supports
 * in-place arithmetic.
 */
#include <gtest/gtest.h>

#include <limits>

#include "framework/config/VLObscuredInt.h"

TEST(VLObscuredIntTest, ReadsBackPlainlyAndHoldsMasked) {
    // The two limits show that masking loses no bit, not even the sign.
    const int64_t values[] = {
        0, 1, -1, 123456789012345LL, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()};
    for (int64_t v : values) {
        VLObscuredInt64 o = v;
        EXPECT_EQ(static_cast<int64_t>(o), v);
        EXPECT_NE(o.Hidden(), static_cast<uint64_t>(v)) << "the key is never 0, so the held form differs";
    }
    VLObscuredInt32 n = 40;
    n += 2;
    EXPECT_EQ(n, 42);
    n -= 50;
    EXPECT_EQ(n.Value(), -8);
    EXPECT_EQ(VLObscuredInt32().Value(), 0);
}
