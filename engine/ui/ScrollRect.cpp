/*
 * Moves a content rectangle inside a view in response to drags, the wheel and its own momentum.
 * Dragging sets the position directly while LateUpdate measures the resulting velocity; after
 * release LateUpdate uses that velocity to glide or spring back. CalculateOffset supplies the
 * correction to the edges for all of them. Position changes made here go through
 * SetContentPosition, which respects locked axes and tells subclasses through OnContentMoved.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {

// Damps an overshoot so that it approaches the view size but never reaches it, keeping its sign.
// An overshoot of 100 in a view of 500 gives (1 - 1 / 1.11) * 500, about 49.5.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// Critically damped approach of current to target in about smoothTime seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // Approximates e to the power -x with a polynomial, so that the decay stays stable for long
    // frames.
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float out = target + (change + temp) * exp;
    // True when the step has reached or passed the target from either side; it then lands exactly
    // there and stops instead of swinging back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

} // namespace

RectTransform* ScrollRect::View() const { return viewport ? viewport : GetComponent<RectTransform>(); }

void ScrollRect::SetContentPosition(Vec2 p) {
    if (!content) return;
    if (!horizontal) p.x = content->anchoredPosition.x;
    if (!vertical) p.y = content->anchoredPosition.y;
    // An unchanged position sends no notification, so resting content costs its subclasses
    // nothing.
    if (p == content->anchoredPosition) return;
    content->anchoredPosition = p;
    OnContentMoved();
}

Vec2 ScrollRect::PointerInCanvas(const PointerEventData& e) const {
    Canvas* canvas = GetGameObject()->GetComponentInParent<Canvas>();
    return canvas ? canvas->ScreenToCanvas(e.position) : e.position;
}

// The delta is a move not yet made, which lets callers correct a position before applying it.
// Unrestricted movement gives a zero offset, so nothing pulls or clamps the content.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    RectTransform* view = View();
    if (!content || !view || movementType == MovementType::Unrestricted) return offset;
    // A frame that is not drawn runs no layout: the rectangles are read laid out, as a drawn one.
    if (auto* canvas = GetGameObject()->GetComponentInParent<Canvas>()) const_cast<Canvas*>(canvas)->EnsureLayout();
    Rect v = view->CanvasRect();
    Rect c = content->CanvasRect();
    c.x += delta.x;
    c.y += delta.y;
    if (horizontal) {
        if (c.width <= v.width)
            offset.x = v.x - c.x; // short content rests at the left
        else if (c.x > v.x)
            offset.x = v.x - c.x;
        else if (c.XMax() < v.XMax())
            offset.x = v.XMax() - c.XMax();
    }
    // The y axis points up, so YMax is the top edge. Content taller than the view whose top lies
    // 20 below the view's top gives +20, which moves it up.
    if (vertical) {
        if (c.height <= v.height)
            offset.y = v.YMax() - c.YMax(); // short content rests at the top
        else if (c.YMax() < v.YMax())
            offset.y = v.YMax() - c.YMax();
        else if (c.y > v.y)
            offset.y = v.y - c.y;
    }
    return offset;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    // A press halts gliding content even if no drag follows.
    m_Velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (e.button != InputButton::Left || !IsActiveAndEnabled() || !content) return;
    // From the press point, so the content stays under the finger past the drag threshold.
    PointerEventData atPress = e;
    atPress.position = e.pressPosition;
    m_PointerStart = PointerInCanvas(atPress);
    m_ContentStart = content->anchoredPosition;
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    if (!m_Dragging || e.button != InputButton::Left || !content) return;
    // Computed from where the drag began and not from the last event, so the rubber band's damping
    // does not build up from one event to the next.
    Vec2 pos = m_ContentStart + (PointerInCanvas(e) - m_PointerStart);
    Vec2 offset = CalculateOffset(pos - content->anchoredPosition);
    // Brings the content to the edge first; for elastic movement the damped part of the overshoot
    // is then given back. The offset points against the overshoot, hence the subtraction below.
    pos += offset;
    if (movementType == MovementType::Elastic) {
        RectTransform* view = View();
        Rect v = view ? view->CanvasRect() : Rect{};
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, v.width);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, v.height);
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    // m_Velocity is kept, and LateUpdate carries on from it.
    m_Dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!content) return;
    Vec2 d = e.scrollDelta * scrollSensitivity;
    d.y = -d.y; // wheel up shows what is above
    // In a list that only scrolls sideways the vertical wheel drives x.
    if (!vertical) d = {d.y, 0};
    Vec2 pos = content->anchoredPosition + d;
    // The wheel stops at the edges even with elastic movement; only Unrestricted lets it go past.
    pos += CalculateOffset(pos - content->anchoredPosition);
    SetContentPosition(pos);
}

void ScrollRect::LateUpdate(float dt) {
    if (!content || dt <= 0) return;
    Vec2 offset = CalculateOffset({});
    Vec2 pos = content->anchoredPosition;
    if (!m_Dragging && (offset != Vec2{} || m_Velocity != Vec2{})) {
        for (int axis = 0; axis < 2; ++axis) {
            float& p = axis == 0 ? pos.x : pos.y;
            float& vel = axis == 0 ? m_Velocity.x : m_Velocity.y;
            float& damp = axis == 0 ? m_DampVelocity.x : m_DampVelocity.y;
            float off = axis == 0 ? offset.x : offset.y;
            if (movementType == MovementType::Elastic && off != 0) {
                // The spring starts from the current velocity, so a glide that runs past the edge
                // turns back without a jolt.
                damp = vel;
                p = SmoothDamp(p, p + off, damp, elasticity, dt);
                vel = std::fabs(damp) < 1 ? 0 : damp;
            } else if (inertia) {
                // The rate is what remains after one second, at any frame rate: with 0.135, a
                // speed of 1000 drops to 135. Below 1 unit per second it is set to zero so that
                // the glide ends.
                vel *= std::pow(decelerationRate, dt);
                if (std::fabs(vel) < 1) vel = 0;
                p += vel * dt;
            } else {
                vel = 0;
            }
        }
        // The glide may have crossed an edge in this step, so the new position is corrected before
        // it is applied.
        if (movementType == MovementType::Clamped) pos += CalculateOffset(pos - content->anchoredPosition);
        SetContentPosition(pos);
    }
    if (m_Dragging && inertia) {
        Vec2 newVel = (content->anchoredPosition - m_PrevPosition) / dt;
        // Smooths uneven pointer input: a frame of 0.016 s takes 16% of the new speed, and one of
        // 0.1 s or longer takes all of it.
        m_Velocity = Vec2::Lerp(m_Velocity, newVel, std::min(1.0f, dt * 10));
    }
    // Recorded when not dragging too, so the first frame of a drag does not measure an old
    // distance as speed.
    m_PrevPosition = content->anchoredPosition;
}

} // namespace eng
