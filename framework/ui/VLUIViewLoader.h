// Where a controller gets a new instance of its view template by ui id. The game resolves ui ids
// through the asset registry's template objects; tests and tools may install their own hook.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>

namespace eng {
class GameObject;
}

class VLUIViewLoader {
public:
    using Hook = std::function<eng::GameObject*(int32_t uiid)>;

    // A new scene object built from the template of the ui id, or null (logged) when there is none.
    static eng::GameObject* Instantiate(int32_t uiid);
    // Replaces the lookup; an empty hook restores the default.
    static void SetHook(Hook hook);

private:
    static Hook& CurrentHook();
};
