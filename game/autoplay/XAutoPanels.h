// The bot's dealings with the small panels: it answers the pop-ups that cover the room (the
// offline result, token pop-ups, the cup once its box shows) and now and then opens the reward
// panel from the HUD and claims it. Pointer presses only, on buttons really in front. XAutoPlay
// asks it first at each look. Main thread only.
#pragma once

class XAutoPanels {
public:
    // Seconds between two visits to the reward panel.
    static constexpr float REWARD_INTERVAL = 300.0f;

    struct Stats {
        int popups;  // pop-ups answered
        int rewards; // reward claims
    };

    // One look after `elapsed` seconds: true when it pressed something or one of its panels holds
    // the room.
    static bool Step(float elapsed);
    static const Stats& GetStats() { return s_Stats; }
    static void Reset();

private:
    static inline float s_SinceReward = 0;
    static inline Stats s_Stats{0, 0};
};
