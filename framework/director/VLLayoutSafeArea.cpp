/*
 * Insets a rectangle by the screen's unsafe margins, converted from pixels to reference units.
 * Start picks the scale, Compute does the arithmetic, and without a usable scale the rectangle is
 * left alone.
 */
#include "framework/director/VLLayoutSafeArea.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/director/VLDirector.h"

VLLayoutSafeArea::Offsets VLLayoutSafeArea::Compute(eng::Rect safe, float W, float H, float s) {
    Offsets o;
    o.offsetMin = {safe.x * s, safe.y * s};
    // For a 1000x2000 screen, safe area (0, 60, 1000, 1840) and s = 0.5, the top margin is 2000 -
    // 60 - 1840 = 100, giving -50; the lower offset is 30.
    o.offsetMax = {-(W - safe.x - safe.width) * s, -(H - safe.y - safe.height) * s};
    return o;
}

void VLLayoutSafeArea::Start() {
    auto* rect = GetComponent<eng::RectTransform>();
    if (!rect) {
        eng::ErrorLog("safe area on '{}': not a UI rectangle", GetGameObject()->GetName());
        return;
    }
    float scale = 0.0f;
    if (VLDirector* d = VLDirector::SP()) {
        scale = d->UIScale();
    } else if (const auto* canvas = GetGameObject()->GetComponentInParent<eng::Canvas>()) {
        const float f = canvas->ScaleFactor();
        // The factor is pixels per unit, so it is inverted: 2 becomes 0.5.
        scale = f > 0 ? 1.0f / f : 0.0f;
    }
    if (scale <= 0) {
        eng::ErrorLog("safe area on '{}': no director and no canvas to scale by", GetGameObject()->GetName());
        return;
    }
    // Read before the offsets are set, because they move the rectangle.
    const eng::Vec3 local = GetTransform()->GetLocalPosition();
    const Offsets o = Compute(eng::Screen::SafeArea(), static_cast<float>(eng::Screen::Width()),
                              static_cast<float>(eng::Screen::Height()), scale);
    rect->SetOffsetMin(o.offsetMin);
    rect->SetOffsetMax(o.offsetMax);
    GetTransform()->SetLocalPosition(local);
}
