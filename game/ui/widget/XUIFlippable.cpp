/*
 * Copies two stored switches onto the graphic while the component is active, and clears them there
 * on disable.
 */
#include "game/ui/widget/XUIFlippable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

eng::Graphic* XUIFlippable::Target() {
    if (!m_Graphic) m_Graphic = GetComponent<eng::Graphic>();
    return m_Graphic.Get();
}

void XUIFlippable::SetHorizontal(bool value) {
    m_Horizontal = value;
    if (IsActiveAndEnabled()) Apply();
}

void XUIFlippable::SetVertical(bool value) {
    m_Veritical = value;
    if (IsActiveAndEnabled()) Apply();
}

void XUIFlippable::Apply() {
    if (eng::Graphic* g = Target()) {
        g->flipHorizontal = m_Horizontal;
        g->flipVertical = m_Veritical;
    }
}

// The stored values stay untouched, so the next OnEnable applies the same mirroring again.
void XUIFlippable::OnDisable() {
    if (eng::Graphic* g = Target()) {
        g->flipHorizontal = false;
        g->flipVertical = false;
    }
}
