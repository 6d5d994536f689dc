// Where every lazily created singleton records how to end itself, so that tests can return the
// process to a clean state. ResetAll ends them in reverse creation order. Main thread only.
#pragma once

#include <functional>

namespace eng {

class SingletonRegistry {
public:
    static void Register(std::function<void()> destroyer);
    static void ResetAll();
    static size_t Count();
};

} // namespace eng
