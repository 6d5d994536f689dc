// Registers what the guide table may name: the two triggers and every step class under its own
// name, the save logic, the two guide screens with the UI manager, and the guide monster's way
// back into the tutorial. Init runs once in the launch class's start-up, before the tables load.
// Main thread only.
#pragma once

#include <string>
#include <vector>

class XGuideFactroy {
public:
    static void Init();
    // Every step name Init registers (the content checks read it).
    static std::vector<std::string> StepNames();
    static std::vector<std::string> TriggerNames();
};
