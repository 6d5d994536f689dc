// A scrolling view: dragging moves the content inside the viewport, with inertia after release
// and an elastic pull back when dragged past the edges (or clamped). Put a RectMask on the
// viewport to clip. Positions are the content's anchored position in canvas units. Component.
#pragma once
#include "engine/input/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace eng {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr; // null: this element
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    float scrollSensitivity = 20.0f;

    Vec2 Velocity() const { return m_Velocity; }
    void StopMovement() { m_Velocity = {}; }
    bool IsDragging() const { return m_Dragging; }
    Vec2 ContentPosition() const { return content ? content->anchoredPosition : Vec2{}; }
    void SetContentPosition(Vec2 p);

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

protected:
    void Awake() override { SetWantsUpdate(true); }
    void LateUpdate(float dt) override;
    // How far the content must move to sit inside the viewport (canvas units).
    Vec2 CalculateOffset(Vec2 delta) const;
    RectTransform* View() const;
    // Called after the content moved (recycling lists fill cells here).
    virtual void OnContentMoved() {}

private:
    Vec2 PointerInCanvas(const PointerEventData& e) const;
    bool m_Dragging = false;
    Vec2 m_PointerStart;
    Vec2 m_ContentStart;
    Vec2 m_Velocity;
    Vec2 m_PrevPosition;
    Vec2 m_DampVelocity;
};

} // namespace eng
