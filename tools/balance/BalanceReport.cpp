/*
 * Turns a finished run into readable results: it reads run.csv again, combines it with the totals
 * in Result, and writes summary.txt, two data files and a gnuplot script. ReadRows feeds both
 * LongestGaps and the list of single gaps, and both measure in seconds of play and not in calendar
 * time. The caller must have closed run.csv first, since it is opened here by name. The return
 * value of WriteReport speaks only for the charts.
 */
#include "tools/balance/BalanceReport.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace balance {

namespace {
struct Row {
    int64_t seconds = 0, played = 0;
    int day = 0;
    std::string kind, event;
};

// Column positions follow the header the simulator writes: 0 to 3 are seconds, played, day and
// kind, and 12 is the event. A file that cannot be opened gives an empty list.
std::vector<Row> ReadRows(const std::filesystem::path& csv) {
    std::vector<Row> rows;
    std::ifstream in(csv);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> c;
        std::stringstream ls(line);
        // Cells are split at each comma without any quoting, so event texts must not contain one.
        for (std::string cell; std::getline(ls, cell, ',');) c.push_back(cell);
        if (c.size() < 4) continue;
        Row r;
        r.seconds = std::atoll(c[0].c_str());
        r.played = std::atoll(c[1].c_str());
        r.day = std::atoi(c[2].c_str());
        r.kind = c[3];
        // A row with an empty event ends in a comma, and getline yields no cell after it. Such a
        // row has 12 cells, hence the check.
        r.event = c.size() > 12 ? c[12] : "";
        rows.push_back(r);
    }
    return rows;
}

// From one day on, the seconds are dropped and the day counts from 1: 3661 gives "01:01:01" and
// 90061 gives "day 2 01:01". A negative time stands for a milestone that was not reached.
std::string Clock(int64_t s) {
    if (s < 0) return "not reached";
    const int64_t d = s / 86400;
    return d > 0 ? fmt::format("day {} {:02}:{:02}", d + 1, (s % 86400) / 3600, (s % 3600) / 60)
                 : fmt::format("{:02}:{:02}:{:02}", s / 3600, (s % 3600) / 60, s % 60);
}
} // namespace

// With unlocks at 600 and 1800 played seconds and play ending at 4200, the gaps are 10, 20 and 40
// minutes, so the day's value is 40.
std::map<int, double> LongestGaps(const std::filesystem::path& csv) {
    std::map<int, double> longest;
    int64_t lastUnlock = 0;
    int lastDay = 1;
    int64_t dayEndPlayed = 0;
    // Reading longest[day] creates the entry, so a closed day is listed even when its gap is 0.
    auto close = [&](int day, int64_t end) {
        double g = static_cast<double>(end - lastUnlock) / 60.0;
        if (g > longest[day]) longest[day] = g;
    };
    for (const Row& r : ReadRows(csv)) {
        // dayEndPlayed still holds the previous row's value here, which is the end of the old
        // day's play. It has to be used before the assignment below replaces it.
        if (r.day != lastDay) {
            close(lastDay, dayEndPlayed);
            // A new day's first gap counts from its first session, not from last night.
            lastUnlock = r.played;
            lastDay = r.day;
        }
        dayEndPlayed = r.played;
        if (r.kind == "unlock") {
            double g = static_cast<double>(r.played - lastUnlock) / 60.0;
            if (g > longest[r.day]) longest[r.day] = g;
            lastUnlock = r.played;
        }
    }
    // No later row closes the last day, so it is done here.
    close(lastDay, dayEndPlayed);
    return longest;
}

bool WriteReport(const Options& o, const std::filesystem::path& out, Result& result, bool charts) {
    const auto csv = out / "run.csv";
    auto gaps = LongestGaps(csv);
    std::ofstream s(out / "summary.txt", std::ios::binary | std::ios::trunc);
    s << fmt::format("profile {}  days {}  seed {}\n", ProfileName(o.profile), o.days, o.seed);
    s << fmt::format("end: gold {}  prestige {}  school level {}  played {:.1f} h\n", result.gold, result.prestige,
                     result.schoolLevel, static_cast<double>(result.playedSeconds) / 3600.0);
    s << "\nmilestones (time since the first start)\n";
    for (const Milestone& m : result.milestones) s << fmt::format("  {:<16} {}\n", m.what, Clock(m.seconds));
    s << "\nlongest gap between unlocks (minutes of play)\n";
    for (const auto& [day, g] : gaps) s << fmt::format("  day {:>2}  {:.1f}\n", day, g);
    int64_t total = 0;
    // Names starting with a parenthesis, such as "(taps made)", are counts and not gold. They stay
    // out of the total and are printed below without a share.
    for (const auto& [k, v] : result.incomeBySource)
        if (k[0] != '(') total += v;
    s << "\nincome by source\n";
    std::ofstream shares(out / "income.dat", std::ios::binary | std::ios::trunc);
    for (const auto& [k, v] : result.incomeBySource) {
        if (k[0] == '(') {
            s << fmt::format("  {:<18} {}\n", k, v);
            continue;
        }
        const double pct = total > 0 ? 100.0 * static_cast<double>(v) / static_cast<double>(total) : 0.0;
        s << fmt::format("  {:<18} {:>20}  {:5.1f} %\n", k, v, pct);
        // The name is quoted because it may contain spaces, and gnuplot reads this file with
        // whitespace between columns.
        shares << '"' << k << "\" " << fmt::format("{:.2f}", pct) << '\n';
    }
    shares.close();
    {
        std::ofstream g(out / "gaps.dat", std::ios::binary | std::ios::trunc);
        // Runs on across days, while LongestGaps starts afresh at the first row of a new day. The
        // first gap counts from the start of play.
        int64_t last = 0;
        for (const Row& r : ReadRows(csv)) {
            if (r.kind != "unlock") continue;
            g << fmt::format("{:.3f} {:.2f}\n", static_cast<double>(r.played) / 3600.0,
                             static_cast<double>(r.played - last) / 60.0);
            last = r.played;
        }
    }
    s.close();
    if (!charts) return true;
    // The shell's lookup returns 0 only when the program is found.
    if (std::system("command -v gnuplot >/dev/null 2>&1") != 0) {
        std::fprintf(stderr, "gnuplot is not installed (apt-get install gnuplot-nox): no charts; the CSV and "
                             "summary.txt are written\n");
        return false;
    }
    const std::string dir = out.string();
    std::ofstream p(out / "charts.gp", std::ios::binary | std::ios::trunc);
    p << "set terminal pngcairo size 1000,600 noenhanced\nset datafile separator ','\nset key top left\n"
         "set grid\n";
    // "every ::1" skips the header row. Amounts of 0 become 1/0, which gnuplot leaves out, because
    // a logarithmic axis has no place for them.
    p << "set output '" << dir << "/gold_prestige.png'\nset title 'gold and prestige (" << ProfileName(o.profile)
      << ")'\nset xlabel 'day'\nset logscale y\nset format y '1e%L'\nset ylabel 'amount (log)'\n"
         "plot '"
      << dir
      << "/run.csv' every ::1 using ($1/86400):($5>0?$5:1/0) with lines lw 2 title 'gold', '' "
         "every ::1 using ($1/86400):($6>0?$6:1/0) with lines lw 2 title 'prestige'\n";
    p << "unset logscale y\nset format y '%g'\nset output '" << dir << "/school_level.png'\nset title 'school level ("
      << ProfileName(o.profile)
      << ")'\nset ylabel 'level'\nset xlabel 'hours of play'\n"
         "plot '"
      << dir << "/run.csv' every ::1 using ($2/3600):7 with steps lw 2 title 'school level'\n";
    // run.csv is separated by commas and the .dat files by blanks, so the separator changes before
    // the last two charts.
    p << "set datafile separator whitespace\nset output '" << dir
      << "/gaps.png'\nset title 'minutes of play between "
         "unlocks ("
      << ProfileName(o.profile)
      << ")'\nset ylabel 'minutes'\nset xlabel 'hours of play'\n"
         "plot '"
      << dir
      << "/gaps.dat' using 1:2 with impulses lw 2 title 'gap before each unlock', 20 with lines "
         "dt 2 title 'target 20 min'\n";
    p << "set output '" << dir << "/income.png'\nset title 'share of income by source (" << ProfileName(o.profile)
      << ")'\nset ylabel '%'\nunset xlabel\nset style fill solid 0.8\nset boxwidth 0.6\nset yrange [0:100]\n"
         "plot '"
      << dir << "/income.dat' using 0:2:xtic(1) with boxes notitle\n";
    // The script must be fully on disk before gnuplot opens it.
    p.close();
    const std::string cmd = "gnuplot '" + (out / "charts.gp").string() + "' 2>'" + (out / "gnuplot.log").string() + "'";
    if (std::system(cmd.c_str()) != 0) {
        std::fprintf(stderr, "gnuplot failed (see %s/gnuplot.log): the CSV and summary.txt are written\n", dir.c_str());
        return false;
    }
    return true;
}

} // namespace balance
