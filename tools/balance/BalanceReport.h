// What a finished balance run writes beside its CSV: the summary (milestones, the longest gaps
// between unlocks, income by source) and the charts, drawn by gnuplot when it is installed.
// Main thread only.
#pragma once

#include <filesystem>

#include "tools/balance/BalanceSim.h"

namespace balance {

// Longest gap between unlocks (in minutes of play) whose end falls on each simulated day,
// counted to the end of that day's play when nothing comes after the last unlock.
std::map<int, double> LongestGaps(const std::filesystem::path& csv);

// Writes summary.txt and the charts; false when gnuplot is missing or failed (the summary is
// written either way, and the reason is printed).
bool WriteReport(const Options& options, const std::filesystem::path& out, Result& result, bool charts);

} // namespace balance
