// The bot's last resort for screens it has no plan for (a token pop-up, a result, a level-up):
// once such a screen has stood in front for a while, it presses the screen's ✕, or else its
// first button that is really in front — as a player who only wants the room back would. Other
// strategies run first and have that while to act. Main thread only.
#pragma once

#include <cstdint>
#include <map>

class XAutoDismiss {
public:
    // How long a screen may stand before the bot closes it.
    static constexpr float PATIENCE = 2.0f;

    // One look after `elapsed` seconds: true when a screen other than the HUD is in front (the
    // room is then left alone this time), whether or not something was pressed.
    static bool Step(float elapsed);
    static int Dismissed() { return s_Dismissed; }
    static void Reset();

private:
    static inline std::map<int32_t, float> s_ShownFor;
    static inline int s_Dismissed = 0;
};
