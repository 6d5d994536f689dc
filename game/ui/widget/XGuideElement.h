// Marks a UI element the tutorial may point at: the guide table names it by this id inside the
// row's screen. Put on buttons and cells by the screens that build them; it does nothing by
// itself. Component; main thread only.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace eng {
class GameObject;
}

class XGuideElement : public eng::Component {
public:
    int32_t UIGuideID() const { return m_UIGuideID; }
    void SetUIGuideID(int32_t id) { m_UIGuideID = id; }

    // Puts the marker on go (or re-labels the one it carries) and returns it.
    static XGuideElement* Attach(eng::GameObject* go, int32_t id);

private:
    int32_t m_UIGuideID = 0;
};
