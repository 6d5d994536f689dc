// Where a controller gets a new instance of its view template by ui id: by default the template
// object the asset registry holds under that id (the asset table lists every screen's template);
// tests and tools may install their own hook. Main thread only.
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
    // Replaces the lookup; an empty hook restores the asset registry.
    static void SetHook(Hook hook);

private:
    static Hook& CurrentHook();
};
