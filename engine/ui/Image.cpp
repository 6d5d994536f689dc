#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/Canvas.h"

namespace eng {

void Image::SetNativeSize() {
    auto* rt = GetComponent<RectTransform>();
    if (rt && ActiveSprite()) rt->sizeDelta = ActiveSprite()->size;
}

void Image::DrawUI(const UIDrawContext& ctx, const Rect& canvasRect) {
    Color c = DrawColor(ctx.alpha);
    if (c.a <= 0.0f) return;
    if (grayscale) c = SpriteCache::Gray(c);
    Rect r = canvasRect;
    const auto& sp = ActiveSprite();
    if (sp && preserveAspect && sp->size.x > 0 && sp->size.y > 0) {
        float k = std::min(r.width / sp->size.x, r.height / sp->size.y);
        float w = sp->size.x * k, h = sp->size.y * k;
        r = {r.x + (r.width - w) * 0.5f, r.y + (r.height - h) * 0.5f, w, h};
    }
    Rect px = ctx.canvas->ToScreenPixels(r);
    bool filled = type == ImageType::Filled && fillAmount < 1.0f;
    if (filled) {
        float f = Clamp01(fillAmount);
        if (f <= 0.0f) return;
        Rect clip = px;
        if (fillMethod == FillMethod::Horizontal) {
            clip.width = px.width * f;
            if (fillOrigin == 1) clip.x = px.x + px.width - clip.width;
        } else {
            clip.height = px.height * f;
            if (fillOrigin == 0) clip.y = px.y + px.height - clip.height; // grows up from the bottom
        }
        // A mirrored bar fills from the mirrored side.
        if (flipHorizontal) clip.x = 2 * px.x + px.width - clip.x - clip.width;
        if (flipVertical) clip.y = 2 * px.y + px.height - clip.y - clip.height;
        Renderer::PushClip(clip.x, clip.y, clip.width, clip.height);
    }
    if (!sp) {
        Renderer::FillRect(px.x, px.y, px.width, px.height, c);
    } else {
        int w = static_cast<int>(std::lround(px.width)), h = static_cast<int>(std::lround(px.height));
        // Simple images of shapes scale their corners with them; sliced ones keep them at the
        // canvas scale (the shape is drawn at its final size either way, nothing is stretched).
        float pxPerRef = type == ImageType::Simple && sp->size.x > 0 ? px.width / sp->size.x : ctx.scale;
        if (type == ImageType::Simple && sp->source == SpriteSource::Shape)
            pxPerRef = std::min(px.width / sp->size.x, px.height / sp->size.y);
        SpriteCache::Draw(*sp, w, h, pxPerRef, px.x, px.y, c, grayscale, flipHorizontal, flipVertical);
    }
    if (filled) Renderer::PopClip();
}

} // namespace eng
