// What happened while the game was closed, as the start-up settlement changed the saves: the
// time away, the gold the departing monsters left on the desks, the researches and work tasks
// that finished and the market slots that restocked. It only reads the records before and after
// the settlement the rules run (nothing is computed or paid a second time). The offline result
// screen takes it once. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

struct XOfflineSummary {
    // Seconds since the game last ran, capped as the additional reward caps its time; -1 when
    // the saves do not know when that was.
    int64_t AwaySeconds = -1;
    bool AwayCapped = false;
    int64_t DeskGold = 0; // gold added to the desks by the settlement
    int32_t ResearchDone = 0;
    int32_t WorkTaskDone = 0;
    int32_t MarketRestocked = 0;

    // True when the settlement changed something the player would want to hear about.
    bool HasNews() const { return DeskGold > 0 || ResearchDone > 0 || WorkTaskDone > 0 || MarketRestocked > 0; }

    // Runs the settlement between two readings of the records and keeps the difference for Take.
    static void Settle(const std::function<void()>& settlement);
    // The summary of the last settlement, handed out once.
    static std::optional<XOfflineSummary> Take();
    static bool Pending();
    static bool HasPendingNews();
    static void Reset();
};
