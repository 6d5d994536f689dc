// A UI image: a sprite (or its override) drawn simple, sliced (9-slice, for panels and buttons)
// or filled (a bar cut horizontally or vertically by fillAmount), tinted by its colour. Without a
// sprite it draws a plain rectangle of its colour. Component.
#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical };

class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Sprite> overrideSprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;
    int fillOrigin = 0; // 0: left/bottom, 1: right/top
    bool preserveAspect = false;
    // Draws the picture and its colour in greys (by luminance), e.g. for locked or unavailable items.
    bool grayscale = false;

    const std::shared_ptr<Sprite>& ActiveSprite() const { return overrideSprite ? overrideSprite : sprite; }
    // Sizes the rectangle to the sprite's native size.
    void SetNativeSize();
    void DrawUI(const UIDrawContext& ctx, const Rect& canvasRect) override;
};

} // namespace eng
