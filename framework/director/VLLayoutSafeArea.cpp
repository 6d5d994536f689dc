#include "framework/director/VLLayoutSafeArea.h"

VLLayoutSafeArea::Offsets VLLayoutSafeArea::Compute(eng::Rect safe, float W, float H, float s) {
    Offsets o;
    o.offsetMin = {safe.x * s, safe.y * s};
    o.offsetMax = {-(W - safe.x - safe.width) * s, -(H - safe.y - safe.height) * s};
    return o;
}
