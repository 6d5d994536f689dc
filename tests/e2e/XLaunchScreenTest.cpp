// The launch screen: what start-up is doing is on screen from the first frame until the room.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/GameSession.h"
#include "game/launch/XLaunchScreen.h"
#include "game/userdata/rule/XDefine.h"

using namespace timedtest;

TEST(XLaunchScreenTest, StartUpShowsEachStepFromTheFirstFrameUntilTheRoom) {
    CertPair cert = MakeCert("launch-screen");
    timed::Options o;
    o.certFile = cert.cert;
    o.keyFile = cert.key;
    RunningService svc(o);
    auto dir = TempRoot() / "launch-screen";
    std::filesystem::remove_all(dir);
    GameSession game(dir.string(), "https://127.0.0.1:" + std::to_string(svc.Port()) + XDefine::TIME_PATH, cert.cert);
    std::vector<std::string> lines;
    int calls = 0;
    std::string afterFirstFrame;
    game.OnLaunchFrame([&] {
        const std::string line = XLaunchScreen::Line();
        // The first call comes right after booting, before any frame: the scene is not loaded yet.
        if (++calls == 2) afterFirstFrame = line;
        if (calls > 1 && (lines.empty() || lines.back() != line)) lines.push_back(line);
    });
    ASSERT_TRUE(game.Start());
    // The first frame, the first one drawn, already says what start-up does; then the assets,
    // then the time request, in that order and nothing else.
    EXPECT_EQ(afterFirstFrame, "正在翻开课程表……");
    EXPECT_EQ(lines, (std::vector<std::string>{"正在翻开课程表……", "正在摆好课桌椅……", "正在向时间服务对表……"}));
    // The screen belonged to the launch scene and went with it.
    EXPECT_EQ(XLaunchScreen::Line(), "");
}
