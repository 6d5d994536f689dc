// The help marker of a help button: the button shows the help panel (50024) with this help
// text id. Component on the button's object; Attach binds the button. Main thread only.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace eng {
class Button;
class GameObject;
} // namespace eng

class XHelper : public eng::Component {
public:
    // Adds the marker to the button's object and binds the button to it.
    static XHelper* Attach(eng::Button* button, int32_t helpID);
    // A round "?" button carrying the marker, at a point of parent.
    static XHelper* CreateButton(eng::GameObject* parent, int32_t helpID, float x, float y, float size = 56);

    void OpenHelperPanel();

    int32_t m_ID = 0;
};
