/*
 * Turns anchors, pivot, position and size into rectangles, and converts between that form and edge
 * offsets. ComputeFrame resolves one element against its parent's frame, keeping the unscaled
 * layout apart from the scale and offset that map it to canvas units. Frame applies it recursively
 * from the canvas down and caches nothing, so each query costs a walk up the parents.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

// Insets are positive inwards on all sides. With insets of 10 and 20 and a centred pivot,
// sizeDelta becomes -30 and anchoredPosition -5 on that axis.
void RectTransform::Stretch(Vec2 insetMin, Vec2 insetMax) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsetMin(insetMin);
    SetOffsetMax(Vec2{-insetMax.x, -insetMax.y});
}

void RectTransform::Place(Vec2 anchor, Vec2 size, Vec2 position, Vec2 pivotAt) {
    anchorMin = anchorMax = anchor;
    sizeDelta = size;
    anchoredPosition = position;
    pivot = pivotAt;
}

Vec2 RectTransform::OffsetMin() const {
    return {anchoredPosition.x - sizeDelta.x * pivot.x, anchoredPosition.y - sizeDelta.y * pivot.y};
}

Vec2 RectTransform::OffsetMax() const {
    return {anchoredPosition.x + sizeDelta.x * (1 - pivot.x), anchoredPosition.y + sizeDelta.y * (1 - pivot.y)};
}

// Moves the lower-left corner and keeps the upper-right one: the old maximum is read before
// sizeDelta changes, and the position is then rebuilt for the pivot.
void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 max = OffsetMax();
    sizeDelta = max - v;
    anchoredPosition = {v.x + sizeDelta.x * pivot.x, v.y + sizeDelta.y * pivot.y};
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 min = OffsetMin();
    sizeDelta = v - min;
    anchoredPosition = {min.x + sizeDelta.x * pivot.x, min.y + sizeDelta.y * pivot.y};
}

UIFrame RectTransform::ComputeFrame(const UIFrame& parent) const {
    const Rect& p = parent.layout;
    float ax0 = p.x + p.width * anchorMin.x, ax1 = p.x + p.width * anchorMax.x;
    float ay0 = p.y + p.height * anchorMin.y, ay1 = p.y + p.height * anchorMax.y;
    // sizeDelta adds to the span between the anchors: a parent 400 wide with anchors 0 and 1 and a
    // sizeDelta of -20 gives 380. With both anchors at one point it is the size itself.
    float w = ax1 - ax0 + sizeDelta.x, h = ay1 - ay0 + sizeDelta.y;
    Vec3 lp = GetTransform()->GetLocalPosition();
    float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x + lp.x;
    float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y + lp.y;
    UIFrame f;
    f.layout = {px - w * pivot.x, py - h * pivot.y, w, h};
    // Scale about the pivot, then map through the parent.
    Vec3 s = GetTransform()->GetLocalScale();
    f.scale = {parent.scale.x * s.x, parent.scale.y * s.y};
    // The offset keeps the pivot in place while scaling. For a pivot at 200, scale 0.5 and an
    // unscaled parent it is 100, and 200 * 0.5 + 100 is 200 again.
    f.offset = {parent.offset.x + parent.scale.x * px * (1 - s.x), parent.offset.y + parent.scale.y * py * (1 - s.y)};
    return f;
}

UIFrame RectTransform::Frame() const {
    Transform* parentT = GetTransform()->GetParent();
    RectTransform* parent = parentT ? parentT->GetGameObject()->GetComponent<RectTransform>() : nullptr;
    Canvas* canvas = GetComponent<Canvas>();
    // An element with a Canvas is a root, so its own frame ends the walk even when it has a parent
    // rectangle.
    if (canvas) return canvas->RootFrame();
    if (!parent) return ComputeFrame(UIFrame{});
    return ComputeFrame(parent->Frame());
}

Rect RectTransform::CanvasRect() const { return Frame().ToCanvas(); }

RectTransform* EnsureRect(GameObject* go) {
    if (auto* r = go->GetComponent<RectTransform>()) return r;
    return go->AddComponent<RectTransform>();
}

} // namespace eng
