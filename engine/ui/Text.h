// A UI text: WenQuanYi Micro Hei at a size in canvas units, with alignment, wrapping, colour,
// bold, outline and rich-text tags. The layout is cached until text, style or size change.
// Component.
#pragma once
#include <string>

#include "engine/render/TextRenderer.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }
    const std::string& GetText() const { return m_Text; }
    void SetText(const std::string& t) {
        if (t != m_Text) {
            m_Text = t;
            m_Dirty = true;
        }
    }
    // Style changes through here mark the layout dirty.
    TextStyle& Style() {
        m_Dirty = true;
        return m_Style;
    }
    const TextStyle& GetStyle() const { return m_Style; }
    // Width and height the text wants without wrapping, in canvas units.
    Vec2 PreferredSize() const { return TextRenderer::Measure(m_Text, m_Style); }
    void DrawUI(const UIDrawContext& ctx, const Rect& canvasRect) override;

private:
    std::string m_Text;
    TextStyle m_Style;
    TextLayout m_Layout;
    bool m_Dirty = true;
    float m_LastW = -1, m_LastH = -1, m_LastScale = -1;
};

} // namespace eng
