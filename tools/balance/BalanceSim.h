// The balance simulator: plays one player profile over simulated days with the game's own player
// data, commands, rule managers and tables (no room, no rendering). Sessions are played second by
// second (arrivals, lessons, taps, purchases); the time between sessions is settled the way the
// game settles a closed game, by restarting the player data and running its start-up settlement.
// One simulator per process at a time (the game's managers are process-wide); main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace balance {

enum class Profile { Active, Casual, Idle };

struct Session {
    int startMinute = 0; // minute of the day
    int minutes = 0;
};

struct Options {
    Profile profile = Profile::Active;
    int days = 7;
    uint64_t seed = 1;
    std::string outDir;
    std::string assetsDir;         // the tables folder's parent
    std::vector<Session> schedule; // empty: the profile's default
    bool tutorial = true;
    // Stop after this many sessions (0: run to the end); a later run with resume continues.
    int stopAfterSessions = 0;
    bool resume = false;
    bool charts = true;
    // First day of play on the game clock (on or after the build date).
    int year = 2027, month = 1, day = 4;
};

struct Milestone {
    std::string what;
    int64_t seconds = -1; // since the first start, -1: not reached
};

struct Result {
    bool ok = false;
    std::string error;
    int64_t gold = 0, prestige = 0;
    int64_t deskGold = 0; // lying on the desks at the last close (a collect would add it)
    int32_t schoolLevel = 0;
    int64_t playedSeconds = 0;
    std::vector<Milestone> milestones;
    std::map<std::string, int64_t> incomeBySource;
};

const char* ProfileName(Profile p);
bool ParseProfile(const std::string& text, Profile& out);
// "HH:MM+minutes,..." into sessions; false with why on a bad entry.
bool ParseSchedule(const std::string& text, std::vector<Session>& out, std::string& why);
std::vector<Session> DefaultSchedule(Profile p);

Result Run(const Options& options);

} // namespace balance
