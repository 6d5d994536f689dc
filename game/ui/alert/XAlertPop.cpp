/*
 * Shows a message in a toast and fits the pill's width to it, keeping the height fixed; without
 * its label it does nothing.
 */
#include "game/ui/alert/XAlertPop.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

XAlertPop::XAlertPop(eng::Text* text, eng::CanvasGroup* group) : m_Text(text), m_CanvasGroup(group) {}

void XAlertPop::SetText(const std::string& message) {
    eng::Text* text = m_Text.Get();
    if (!text) return;
    text->SetText(message);
    if (auto* rt = GetComponent<eng::RectTransform>()) {
        // Measured after the new text is set. A 300-wide line gives 300 + 2 * 28 = 356; results
        // are held between 160 and 600.
        float width = std::clamp(text->PreferredSize().x + 2 * PADDING, MIN_WIDTH, MAX_WIDTH);
        rt->sizeDelta = {width, HEIGHT};
    }
}
