// Draws a sprite in the world at its object's position, scale and rotation: simple (native
// size), sliced (9-slice at a given size, for panels and bars) or tiled. Tint multiplies the
// picture; a black tint turns an emoji into a silhouette. Component; main thread only.
#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/render/WorldRenderer.h"

namespace eng {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public WorldRenderer {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_Sprite = std::move(sprite); }
    Color GetColor() const { return m_Color; }
    void SetColor(Color c) { m_Color = c; }
    bool GetFlipX() const { return m_FlipX; }
    void SetFlipX(bool f) { m_FlipX = f; }
    bool GetFlipY() const { return m_FlipY; }
    void SetFlipY(bool f) { m_FlipY = f; }
    SpriteDrawMode GetDrawMode() const { return m_DrawMode; }
    void SetDrawMode(SpriteDrawMode m) { m_DrawMode = m; }
    // World size used by sliced and tiled modes.
    Vec2 GetSize() const { return m_Size; }
    void SetSize(Vec2 s) { m_Size = s; }

    void Draw(const CameraView& view) override;
    Rect Bounds() const override;

private:
    Vec2 DrawnSize() const;
    std::shared_ptr<Sprite> m_Sprite;
    Color m_Color = Color::White();
    bool m_FlipX = false;
    bool m_FlipY = false;
    SpriteDrawMode m_DrawMode = SpriteDrawMode::Simple;
    Vec2 m_Size{1.0f, 1.0f};
};

} // namespace eng
