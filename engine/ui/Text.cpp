#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

void Text::DrawUI(const UIDrawContext& ctx, const Rect& canvasRect) {
    if (m_Text.empty()) return;
    Rect px = ctx.canvas->ToScreenPixels(canvasRect);
    // Through a passing scale the text keeps the layout and glyphs of its resting size, stretched.
    const bool passing = PassingScale(ctx.frameScale) && ctx.frameScale.x > 0 && ctx.frameScale.y > 0;
    const Vec2 k = passing ? ctx.frameScale : Vec2{1.0f, 1.0f};
    const Rect drawn = px;
    if (passing) px = {px.x, px.y, px.width / ctx.frameScale.x, px.height / ctx.frameScale.y};
    if (m_Dirty || px.width != m_LastW || px.height != m_LastH || ctx.scale != m_LastScale) {
        // The rectangle's scale (pop animations) scales the glyphs too.
        float unitScale = canvasRect.width > 0 && GetComponent<RectTransform>()
                              ? drawn.width / GetComponent<RectTransform>()->RectSize().x
                              : ctx.scale;
        if (passing) unitScale /= ctx.frameScale.x;
        m_Layout = TextRenderer::Layout(m_Text, m_Style, px.width, px.height, unitScale);
        m_LastW = px.width;
        m_LastH = px.height;
        m_LastScale = ctx.scale;
        m_Dirty = false;
    }
    Color tint = DrawColor(ctx.alpha);
    TextRenderer::Draw(m_Layout, px.x, px.y, tint.a, flipHorizontal, flipVertical, px.width, px.height, k);
}

} // namespace eng
