// The balance simulator replays: the same seed writes the same CSV byte for byte, and a run
// stopped at a session boundary and continued from its saves ends exactly like one that ran
// through.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "tools/balance/BalanceReport.h"
#include "tools/balance/BalanceSim.h"

namespace {

std::filesystem::path Root() {
    // The static initializer runs once per process, so all calls share one folder; the random
    // suffix keeps concurrent runs apart.
    static std::filesystem::path root = [] {
        std::random_device rd;
        auto p = std::filesystem::temp_directory_path() / ("ms-balance-" + std::to_string(rd()));
        std::filesystem::create_directories(p);
        return p;
    }();
    return root;
}

std::string Csv(const std::filesystem::path& dir) {
    // Binary mode keeps the bytes as written. A missing file gives an empty string, which would
    // match another missing one, so the row count below matters.
    std::ifstream in(dir / "run.csv", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The name decides the output folder: different names keep runs apart, and the same name lets a
// resumed run find the earlier saves.
balance::Options Opts(const std::string& name, balance::Profile profile, uint64_t seed) {
    balance::Options o;
    o.profile = profile;
    o.days = 2;
    o.seed = seed;
    o.outDir = (Root() / name).string();
    o.assetsDir = std::string(MS_SOURCE_DIR) + "/assets";
    o.charts = false;
    return o;
}

} // namespace

TEST(BalanceDeterminismTest, SameSeedSameCsvAndADifferentSeedDiffers) {
    for (balance::Profile p : {balance::Profile::Active, balance::Profile::Casual}) {
        const std::string name = balance::ProfileName(p);
        balance::Result a = balance::Run(Opts(name + "-a", p, 5));
        balance::Result b = balance::Run(Opts(name + "-b", p, 5));
        // Guards against a seed that is ignored, which would pass the equality check as well.
        balance::Result c = balance::Run(Opts(name + "-c", p, 6));
        ASSERT_TRUE(a.ok && b.ok && c.ok) << a.error << b.error << c.error;
        const std::string csv = Csv(Root() / (name + "-a"));
        // A run that played: many rows, gold earned and the school grown.
        EXPECT_GT(std::count(csv.begin(), csv.end(), '\n'), 100) << name;
        EXPECT_GT(a.prestige, 0) << name;
        EXPECT_EQ(csv, Csv(Root() / (name + "-b"))) << name;
        EXPECT_NE(csv, Csv(Root() / (name + "-c"))) << name;
    }
}

TEST(BalanceDeterminismTest, StoppedAtASessionBoundaryAndResumedEndsTheSame) {
    balance::Result through = balance::Run(Opts("through", balance::Profile::Active, 9));
    ASSERT_TRUE(through.ok) << through.error;
    for (int stop : {1, 2, 4}) {
        const std::string name = "resumed-" + std::to_string(stop);
        balance::Options first = Opts(name, balance::Profile::Active, 9);
        first.stopAfterSessions = stop;
        ASSERT_TRUE(balance::Run(first).ok);
        // Nothing of the first run stays in this process but its files.
        balance::Options rest = Opts(name, balance::Profile::Active, 9);
        // Same name and seed as the first run, so this one continues in that folder instead of
        // starting over.
        rest.resume = true;
        balance::Result resumed = balance::Run(rest);
        ASSERT_TRUE(resumed.ok) << resumed.error;
        // The whole file is compared, so the rows from before the stop must survive the resume and
        // appear once.
        EXPECT_EQ(Csv(Root() / "through"), Csv(Root() / name)) << "stopped after session " << stop;
        EXPECT_EQ(through.gold, resumed.gold);
        EXPECT_EQ(through.incomeBySource, resumed.incomeBySource);
    }
}

TEST(BalanceDeterminismTest, ScheduleTextIsCheckedWithTheReasonSaid) {
    std::vector<balance::Session> s;
    std::string why;
    ASSERT_TRUE(balance::ParseSchedule("08:00+60,12:30+30", s, why)) << why;
    ASSERT_EQ(s.size(), 2u);
    // 12:30 becomes minute 750 of the day.
    EXPECT_EQ(s[1].startMinute, 12 * 60 + 30);
    EXPECT_EQ(s[1].minutes, 30);
    // The separator is wrong, the length is zero, the hour is past 23, the second session starts
    // at 08:30 before the first ends at 09:00, and 23:50 plus 20 minutes runs past midnight.
    for (const char* bad : {"8-00+60", "08:00+0", "25:00+10", "08:00+60,08:30+10", "23:50+20", ""}) {
        EXPECT_FALSE(balance::ParseSchedule(bad, s, why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
}
