// What a player sees from the first frame until the room (or the network-error panel) is there:
// the game's title over the classroom colours and one line saying what start-up is doing
// (tables, assets, the time request) with a bar that fills step by step. Lives in the launch
// scene and goes with it. Main thread only.
#pragma once

#include <string>

namespace eng {
class GameObject;
}

class XLaunchScreen {
public:
    enum class Step { Tables, Assets, Time, Done };

    // Builds the screen in the scene being built (the launch scene's builder calls it).
    static void Build();
    // Shows how far start-up is; harmless when the screen is gone.
    static void SetStep(Step step);
    // The progress line as shown (tests).
    static std::string Line();
};
