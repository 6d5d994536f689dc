// The F1 debug overlay's extra lines: other modules (tweens, scheduler) register a provider of
// one line each; the overlay shows frame time, draw calls and object count itself. Main thread.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace eng {

class DebugOverlay {
public:
    static int AddProvider(std::function<std::string()> line);
    static void RemoveProvider(int id);
    static std::vector<std::string> Lines();
    static void Reset();
};

} // namespace eng
