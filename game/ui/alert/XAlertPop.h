// One toast: a rounded dark pill with a white line of text, faded through its canvas group. Built
// from the toast template and destroyed by the toast layer when its rise-and-fade ends. Component
// on the toast's root; main thread only.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class CanvasGroup;
class Text;
} // namespace eng

class XAlertPop : public eng::Component {
public:
    static constexpr float HEIGHT = 60.0f;
    static constexpr float PADDING = 28.0f;
    static constexpr float MIN_WIDTH = 160.0f;
    static constexpr float MAX_WIDTH = 600.0f;

    XAlertPop(eng::Text* text, eng::CanvasGroup* group);

    // Shows the message and sizes the pill to it.
    void SetText(const std::string& message);
    eng::Text* GetText() const { return m_Text.Get(); }
    eng::CanvasGroup* GetCanvasGroup() const { return m_CanvasGroup.Get(); }

private:
    eng::Ref<eng::Text> m_Text;
    eng::Ref<eng::CanvasGroup> m_CanvasGroup;
};
