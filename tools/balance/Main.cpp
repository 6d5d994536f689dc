// monsterschool-balance: plays a player profile over simulated days with the game's rules and
// tables and writes run.csv, summary.txt and the charts into --out.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <chrono>
#include <cstdio>

#include "engine/core/Log.h"
#include "tools/balance/BalanceSim.h"

// The exit code tells a script what went wrong: 2 for an unknown profile or a bad schedule, 1 for
// a run that failed, 0 for success. CLI11_PARSE returns from here itself on a parse error or
// --help, with CLI11's own code.
int main(int argc, char** argv) {
    CLI::App cli{"Monster School balance simulator"};
    std::string profile = "active", schedule, out = "balance-out";
    balance::Options o;
    // Set before the options are bound, so the built-in folder stays unless --assets overwrites
    // it.
    o.assetsDir = MS_ASSETS_DIR;
    bool noCharts = false, noTutorial = false;
    cli.add_option("--profile", profile, "active, casual or idle");
    cli.add_option("--days", o.days, "simulated days")->check(CLI::Range(1, 365));
    cli.add_option("--seed", o.seed, "seed of every random draw (same seed, same CSV)");
    cli.add_option("--out", out, "output folder (run.csv, summary.txt, charts, the saves in data/)");
    cli.add_option("--schedule", schedule, "sessions of each day, HH:MM+minutes,... (default: the profile's)");
    cli.add_option("--assets", o.assetsDir, "the game's assets folder");
    cli.add_option("--stop-after", o.stopAfterSessions, "stop after this many sessions (continue with --resume)");
    cli.add_flag("--resume", o.resume, "continue the run saved in --out");
    cli.add_flag("--no-charts", noCharts, "skip gnuplot");
    cli.add_flag("--no-tutorial", noTutorial, "start without the tutorial's gifts");
    CLI11_PARSE(cli, argc, argv);
    if (!balance::ParseProfile(profile, o.profile)) {
        std::fprintf(stderr, "unknown profile \"%s\" (active, casual, idle)\n", profile.c_str());
        return 2;
    }
    // Without --schedule the list stays empty, which Run takes as the profile's default sessions.
    if (!schedule.empty()) {
        std::string why;
        if (!balance::ParseSchedule(schedule, o.schedule, why)) {
            std::fprintf(stderr, "bad --schedule: %s\n", why.c_str());
            return 2;
        }
    }
    o.outDir = out;
    // The flags are negative on the command line and positive in Options, so both are turned round
    // here.
    o.charts = !noCharts;
    o.tutorial = !noTutorial;
    eng::Log::Init(eng::Log::Level::Error);
    // The clock starts after parsing and log setup, so the printed time covers Run alone.
    const auto t0 = std::chrono::steady_clock::now();
    balance::Result r = balance::Run(o);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (!r.ok) {
        std::fprintf(stderr, "balance run failed: %s\n", r.error.c_str());
        return 1;
    }
    // Gold on the desks is printed apart because it is not part of r.gold until a collect adds it.
    std::printf(
        "%s",
        fmt::format("{} {} days seed {}: gold {} (+{} on the desks) prestige {} school level {} ({:.1f} s wall)\n",
                    profile, o.days, o.seed, r.gold, r.deskGold, r.prestige, r.schoolLevel, wall)
            .c_str());
    return 0;
}
