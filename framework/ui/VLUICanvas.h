// The single screen-space canvas every view is placed under. The director instantiates it from
// the template "VLUICanvas", keeps it across scene loads, initialises it and gives it the main
// camera on every scene change. Lives for the whole process.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Camera;
class GameObject;
} // namespace eng

class VLUICanvas : public eng::Component {
public:
    static constexpr const char* TEMPLATE_NAME = "VLUICanvas";
    // Registers the default template (an object with this component and a "Root" child) unless
    // the game registered its own.
    static void RegisterDefaultTemplate();

    void init();
    eng::GameObject* Root() const { return m_Root.Get(); }
    void SetRoot(eng::GameObject* root) { m_Root = root; }
    eng::Camera* GetCamera() const { return m_Camera.Get(); }
    // Changes the world camera only when it differs from the current one.
    void SetCamera(eng::Camera* camera);
    bool IsInitialised() const { return m_Initialised; }

private:
    eng::Ref<eng::GameObject> m_Root;
    eng::Ref<eng::Camera> m_Camera;
    bool m_Initialised = false;
};
