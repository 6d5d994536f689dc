// Base of interactive UI elements: interactable switch (also off under a non-interactable canvas
// group), the pressed look (scale 0.95 and a darker tint on the target graphic), the disabled
// look, selection, and keyboard navigation to the nearest selectable in the move direction.
// Enabled selectables are listed for navigation. Component.
#pragma once
#include <vector>

#include "engine/input/EventHandlers.h"
#include "engine/ui/Graphic.h"

namespace eng {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    bool interactable = true;
    Graphic* targetGraphic = nullptr;
    bool IsInteractable() const;
    bool IsPressed() const { return m_Pressed; }
    bool IsSelected() const { return m_Selected; }
    // The nearest selectable in that direction (screen geometry), or null.
    Selectable* FindSelectable(Vec2 dir) const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData&) override { m_Hover = true; }
    void OnPointerExit(PointerEventData&) override { m_Hover = false; }
    void OnSelect(BaseEventData&) override { m_Selected = true; }
    void OnDeselect(BaseEventData&) override { m_Selected = false; }
    void OnMove(AxisEventData& e) override;
    static const std::vector<Selectable*>& All() { return s_All; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate(float dt) override;

private:
    bool m_Pressed = false;
    bool m_PressedLook = false;
    bool m_Hover = false;
    bool m_Selected = false;
    static inline std::vector<Selectable*> s_All;
};

} // namespace eng
