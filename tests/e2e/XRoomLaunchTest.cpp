// The room after the real launch flow: the game executable against the time service loads the
// room scene and places one piece per saved furniture slot (all 29 for a fresh player).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/userdata/rule/XDefine.h"
#include "support/TimedFixture.h"

using namespace timedtest;

TEST(XRoomLaunchTest, AFreshPlayerGetsTheRoomWithEverySlotPlaced) {
    CertPair cert = MakeCert("room");
    timed::Options o;
    o.certFile = cert.cert;
    o.keyFile = cert.key;
    RunningService svc(o);
    auto dir = TempRoot() / "room-launch";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string url = "https://127.0.0.1:" + std::to_string(svc.Port()) + XDefine::TIME_PATH;
    const std::string cmd = std::string("'") + GAME_EXE + "' --headless --frames 30 --data-dir '" + dir.string() +
                            "' --time-url '" + url + "' --time-ca '" + cert.cert + "' > '" +
                            (dir / "out.txt").string() + "' 2>&1";
    for (int run = 0; run < 2; ++run) {
        int status = std::system(cmd.c_str());
        std::ifstream in(dir / "out.txt");
        std::stringstream s;
        s << in.rdbuf();
        const std::string log = s.str();
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
        EXPECT_NE(log.find("scene 'Main' loaded"), std::string::npos) << "run " << run << "\n" << log;
        EXPECT_NE(log.find("room: 29 furniture pieces placed from the saved room"), std::string::npos)
            << "run " << run << "\n"
            << log;
        EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << "run " << run << "\n" << log;
    }
}
