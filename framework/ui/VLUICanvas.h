// The single screen-space canvas every view is placed under. The director instantiates it from
// the template "VLUICanvas", keeps it across scene loads, initialises it and gives it the main
// camera on every scene change. A view shown for the first time asks for it through the tag
// "VLUIAddCanvas" and becomes a child of the root. Lives for the whole process; main thread only.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class VLArgs;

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

    // Finds the root when the template did not set it and starts taking views.
    void init();
    eng::GameObject* Root() const { return m_Root.Get(); }
    void SetRoot(eng::GameObject* root) { m_Root = root; }
    eng::Camera* GetCamera() const { return m_Camera.Get(); }
    // Changes the world camera only when it differs from the current one.
    void SetCamera(eng::Camera* camera);
    bool IsInitialised() const { return m_Initialised; }

protected:
    void OnDestroy() override;

private:
    // Re-parents the view under the root keeping its local placement (not its world placement).
    void OnAddCanvas(const std::string& tag, const VLArgs& args);

    eng::Ref<eng::GameObject> m_Root;
    eng::Ref<eng::Camera> m_Camera;
    bool m_Initialised = false;
};
