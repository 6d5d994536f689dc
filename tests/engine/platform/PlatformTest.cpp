#include <gtest/gtest.h>

#include "engine/platform/Platform.h"

using namespace eng;

namespace {

TEST(PlatformTest, ParsesWindowSizesAndScreenshotTargets) {
    int w = 0, h = 0;
    EXPECT_TRUE(Platform::ParseSize("540x960", &w, &h));
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    for (const char* bad : {"540", "x960", "540x", "540x96o", "-5x100", "10x10", "99999x100"}) {
        EXPECT_FALSE(Platform::ParseSize(bad, &w, &h)) << bad;
    }
    std::string f;
    double s = 0;
    EXPECT_TRUE(Platform::ParseScreenshot("out.png", &f, &s));
    EXPECT_EQ(f, "out.png");
    EXPECT_LT(s, 0);
    EXPECT_TRUE(Platform::ParseScreenshot("shots/a@b.png@2.5", &f, &s));
    EXPECT_EQ(f, "shots/a@b.png");
    EXPECT_DOUBLE_EQ(s, 2.5);
    for (const char* bad : {"", "@2", "a.png@", "a.png@x", "a.png@-1"})
        EXPECT_FALSE(Platform::ParseScreenshot(bad, &f, &s)) << bad;
}

} // namespace
