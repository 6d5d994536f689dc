/*
 * Lays the text out at its on-screen pixel size on every draw and centres the block on the
 * object's position.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/GameObject.h"

namespace eng {

Rect TextMesh::Bounds() const {
    Vec2 size = TextRenderer::Measure(m_Text, m_Style) * (m_CharacterSize / 100.0f);
    Vec3 p = GetTransform()->GetPosition();
    return {p.x - size.x * 0.5f, p.y - size.y * 0.5f, size.x, size.y};
}

void TextMesh::Draw(const CameraView& view) {
    if (m_Text.empty()) return;
    Vec3 scale = GetTransform()->GetLossyScale();
    float pxPerUnit = view.pixelsPerUnit * m_CharacterSize / 100.0f * scale.y;
    TextStyle style = m_Style;
    style.alignment = TextAnchor::UpperLeft; // centred on the object below
    // The zero rectangle turns wrapping off, since Layout wraps only when rectW is above 0;
    // newlines in the text still break lines.
    TextLayout l = TextRenderer::Layout(m_Text, style, 0, 0, pxPerUnit);
    Vec2 pos = view.WorldToScreen(GetTransform()->GetPosition().XY());
    TextRenderer::Draw(l, pos.x - l.width * 0.5f, pos.y - l.height * 0.5f, 1.0f);
}

} // namespace eng
