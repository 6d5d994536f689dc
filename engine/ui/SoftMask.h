// A soft mask: the element's children show through the mask's alpha, with soft edges - the
// sprite stretched over the element's rectangle, or without a sprite the rectangle itself with a
// feathered border. Inverted, the children show everywhere except there (a dark tutorial
// overlay with a soft hole around the highlighted control). The children are drawn into an
// offscreen layer first, so keep masked branches few; masks do not nest. Component.
#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

struct SDL_Surface;

namespace eng {

class SoftMask : public Component {
public:
    std::shared_ptr<Sprite> sprite;
    float feather = 16.0f; // canvas units, for the sprite-less rectangle
    bool inverted = false;

    // Mask coverage (0..1) at a screen pixel for a mask rectangle in screen pixels.
    float Coverage(float x, float y, const Rect& maskPx, float scale, SDL_Surface* maskPixels) const;
    // Multiplies the layer's alpha by the mask (the canvas calls it after drawing the children).
    void Apply(SDL_Surface* layer, const Rect& maskPx, float scale) const;
};

} // namespace eng
