// Test entry: headless SDL drivers and quiet logs unless a test asks for them.
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    eng::Log::Init(std::getenv("MS_TEST_LOG") ? eng::Log::Level::Debug : eng::Log::Level::Error);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
