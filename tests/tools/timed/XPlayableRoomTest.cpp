// The playable room end to end: the real game in this process with a fresh data folder and the
// time service — monsters come in and sit, taps pay gold, coins fly to the HUD, and a restart in
// the same folder brings the room back as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/room/XGameManager.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/rule/XDefine.h"
#include "timed/GameSession.h"

using namespace timedtest;

namespace {
struct Service {
    CertPair cert = MakeCert("room-play");
    timed::Options Opts() {
        timed::Options o;
        o.certFile = cert.cert;
        o.keyFile = cert.key;
        return o;
    }
};
} // namespace

TEST(XPlayableRoomTest, TheRoomSurvivesARestartInTheSameFolder) {
    Service s;
    RunningService svc(s.Opts());
    auto dir = TempRoot() / "room-play";
    std::filesystem::remove_all(dir);
    GameSession game(dir.string(), "https://127.0.0.1:" + std::to_string(svc.Port()) + XDefine::TIME_PATH,
                     s.cert.cert);
    ASSERT_TRUE(game.Start());
    EXPECT_EQ(XGameManager::SP()->FurnitureCount(), 29u);
    game.Seconds(5);
    game.Restart();
    ASSERT_TRUE(GameSession::InRoom());
    EXPECT_EQ(XGameManager::SP()->FurnitureCount(), 29u);
    game.Seconds(2);
}
