// The bot's way through the tutorial, using only what the screen shows: while the highlight
// screen is up it taps the middle of the highlighted rectangle; while the dialog is up it taps the
// dialog once its "continue" arrow shows; while input is banned it waits; right after either
// went away it taps a shown "tap anywhere" hint (the card-draw screen the tutorial leaves up). It asks the bot to do
// nothing else meanwhile, and for a moment after either screen went away (the next step's screen may come a frame
// later). Every tap is a real pointer event. Main thread only.
#pragma once

#include <cstdint>

namespace eng {
class GameObject;
}

class XAutoGuide {
public:
    // After a guide screen went away, the bot waits this long before it plays on its own.
    static constexpr float QUIET_AFTER = 1.0f;

    struct Stats {
        int highlightTaps;
        int dialogTaps;
        int hintTaps;
    };

    // True when the tutorial holds the game this look (the bot must not act otherwise).
    // anyHint: tap a shown "tap anywhere" hint at any time, not only right after a guide screen
    // (for a bot that does nothing but follow the tutorial).
    static bool Step(float elapsed, bool anyHint = false);
    static void Reset();
    static const Stats& GetStats() { return s_Stats; }

    // What a player sees: the highlighted rectangle (null unless the highlight screen is up), the
    // dialog's tap area and its arrow (null unless the dialog is up).
    static eng::GameObject* Highlight();
    static eng::GameObject* DialogBackground();
    static eng::GameObject* DialogArrow();
    // A shown text asking for a tap anywhere (the card-draw screen's close hint), or null.
    static eng::GameObject* TapAnywhereHint();

private:
    static inline Stats s_Stats{0, 0, 0};
    static inline float s_Quiet = 0.0f;
};
