// The balance simulator speaks for the game: the real headless game (its executable), played by
// the demo bot for 30 minutes from a new school, and the simulator's active player over the same
// 30 minutes under the same seed end with the same school level, and with gold and prestige
// within 20 %.
//
// What is compared, per seed and then as the mean over the seeds: the gold the player holds plus
// the gold lying on the desks (what a collect would add: the bot leaves coins on the desks while
// it is in a menu, so the split between the two is a matter of timing), the prestige, and the
// school level. One seed alone is a poor sample: the arrivals of the first hour come from a token
// pool of two monsters drawn out of seven, and with the 640-gold monster in it a school earns
// twice as much from lessons; the game and the simulator make that draw from different streams
// even under one seed (the game's generators also serve the figures, paths and spawner). So the
// gold is held to the mean of paired runs, the level and prestige to every run.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/userdata/rule/XDefine.h"
#include "support/TimedFixture.h"
#include "tools/balance/BalanceSim.h"

using namespace timedtest;

namespace {

constexpr int MINUTES = 30;
const std::vector<uint64_t> SEEDS = {1, 2, 3, 4};

struct Outcome {
    int64_t gold = 0, deskGold = 0, prestige = 0;
    int32_t level = -1;
    int64_t Purse() const { return gold + deskGold; }
};

// Within `share` of the larger of the two.
bool Near(double a, double b, double share) { return std::fabs(a - b) <= share * std::max(std::fabs(a), std::fabs(b)); }

// The game's own executable, headless with the bot, as a player would start it; its saves are
// read back through its save summary. Runs on a thread of its own: the seeds play side by side.
Outcome PlayTheGame(const std::string& url, const CertPair& cert, uint64_t seed) {
    Outcome out;
    const auto dir = TempRoot() / ("balance-agreement-game-" + std::to_string(seed));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string exe = std::string("'") + GAME_EXE + "'";
    const std::string data = " --data-dir '" + (dir / "data").string() + "'";
    // The simulator watches no videos: no ads.
    const std::string play = exe + " --headless --autoplay --ads none --fixed-dt 0.033 --seconds " +
                             std::to_string(MINUTES * 60) + " --seed " + std::to_string(seed) + data + " --time-url '" +
                             url + "' --time-ca '" + cert.cert + "' > '" + (dir / "run.txt").string() + "' 2>&1";
    int status = std::system(play.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return out;
    const std::string summary = exe + " save summary" + data + " > '" + (dir / "summary.txt").string() + "' 2>&1";
    status = std::system(summary.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return out;
    std::ifstream in(dir / "summary.txt");
    for (std::string line; std::getline(in, line);) {
        auto value = [&](const char* key) -> std::optional<int64_t> {
            const std::string k = std::string(key) + ": ";
            if (line.rfind(k, 0) != 0) return std::nullopt;
            return std::stoll(line.substr(k.size()));
        };
        if (auto v = value("gold")) out.gold = *v;
        if (auto v = value("prestige")) out.prestige = *v;
        if (auto v = value("school level")) out.level = static_cast<int32_t>(*v);
        if (auto v = value("gold waiting on the desks")) out.deskGold = *v;
    }
    return out;
}

Outcome PlayTheSimulator(uint64_t seed) {
    balance::Options o;
    o.profile = balance::Profile::Active;
    o.days = 1;
    o.seed = seed;
    o.schedule = {{8 * 60, MINUTES}};
    o.outDir = (TempRoot() / ("balance-agreement-sim-" + std::to_string(seed))).string();
    o.assetsDir = std::string(MS_SOURCE_DIR) + "/assets";
    o.charts = false;
    // A fresh game starts with the tutorial, so the simulator plays it too.
    o.tutorial = true;
    balance::Result r = balance::Run(o);
    EXPECT_TRUE(r.ok) << r.error;
    return Outcome{r.gold, r.deskGold, r.prestige, r.schoolLevel};
}

} // namespace

TEST(XBalanceAgreementTest, ThirtyMinutesOfTheBotAndOfTheSimulatorsActivePlayerAgree) {
    CertPair cert = MakeCert("balance-agreement");
    timed::Options o;
    o.certFile = cert.cert;
    o.keyFile = cert.key;
    RunningService svc(o);
    const std::string url = "https://127.0.0.1:" + std::to_string(svc.Port()) + XDefine::TIME_PATH;
    std::vector<Outcome> games(SEEDS.size());
    std::vector<std::thread> players;
    for (size_t i = 0; i < SEEDS.size(); ++i)
        players.emplace_back([&, i] { games[i] = PlayTheGame(url, cert, SEEDS[i]); });
    std::vector<Outcome> sims;
    for (uint64_t seed : SEEDS) sims.push_back(PlayTheSimulator(seed));
    for (std::thread& t : players) t.join();

    double gamePurse = 0, simPurse = 0;
    for (size_t i = 0; i < SEEDS.size(); ++i) {
        const Outcome& game = games[i];
        const Outcome& sim = sims[i];
        SCOPED_TRACE(::testing::Message()
                     << "seed " << SEEDS[i] << ": game gold " << game.gold << " + " << game.deskGold
                     << " on the desks, prestige " << game.prestige << ", level " << game.level << "; simulator gold "
                     << sim.gold << " + " << sim.deskGold << ", prestige " << sim.prestige << ", level " << sim.level);
        // Both played: the first reward claim alone is tens of thousands, and it is spent.
        ASSERT_GT(game.prestige, 0);
        ASSERT_GT(sim.prestige, 0);
        EXPECT_EQ(game.level, sim.level);
        EXPECT_TRUE(Near(static_cast<double>(game.prestige), static_cast<double>(sim.prestige), 0.20));
        gamePurse += static_cast<double>(game.Purse());
        simPurse += static_cast<double>(sim.Purse());
    }
    gamePurse /= static_cast<double>(SEEDS.size());
    simPurse /= static_cast<double>(SEEDS.size());
    EXPECT_TRUE(Near(gamePurse, simPurse, 0.20))
        << "mean gold held + on the desks: game " << gamePurse << ", simulator " << simPurse;
}
