// The bot's recruiting: with a certificate in hand it opens the recruitment panel from the HUD,
// takes the single draw, confirms the card draw and closes it once every card is turned; with
// none, and gold enough for today's next certificate, it goes through the panel to the
// certificate shop and buys one; otherwise it leaves the panel. Everything goes through pointer presses on the buttons,
// and only on a button that is really in front. XAutoPlay asks it first at each look. Main thread only.
#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace eng {
class GameObject;
}

class XAutoRecruit {
public:
    // Seconds between two recruitments, so the bot still plays the room in between.
    static constexpr float RECRUIT_INTERVAL = 30.0f;

    struct Stats {
        int draws;    // single draws started
        int confirms; // draws confirmed on the card-draw screen
        int closed;   // card-draw screens closed by the touch layer
        int teachers; // teachers the confirmed draws brought in
        int bought;   // certificates bought for gold
    };

    // One look after `elapsed` seconds: true when it pressed something or a recruitment screen
    // holds the room (then the room is left alone this time).
    static bool Step(float elapsed);
    static const Stats& GetStats() { return s_Stats; }
    static void Reset();

    // Whether the shop would sell a certificate for gold now.
    static bool CanBuyCertificate();

private:
    static inline float s_SinceRecruit = RECRUIT_INTERVAL;
    static inline bool s_InShop = false;
    static inline Stats s_Stats{0, 0, 0, 0, 0};
};
