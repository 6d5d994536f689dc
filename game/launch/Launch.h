// The game's launch class: started once by the director, it prepares the game-side registries
// and managers in their fixed order. Also registers the launch scene. Main thread only.
#pragma once

#include "framework/director/VLLaunchApp.h"

class Launch : public VLLaunchApp {
public:
    static constexpr const char* ASSEMBLY_NAME = "MonsterSchool";
    static constexpr const char* CLASS_NAME = "Launch";
    static constexpr const char* LAUNCH_SCENE = "Launch";

    // Registers the launch class and the game's scenes; call before the director starts.
    static void RegisterGame();

    void StartUp() override;
};
