// Mirrors the UI graphic on its object horizontally and/or vertically about the centre of its
// rectangle (arrows that point both ways, facing portraits) through the graphic's own mirror
// switches. Acts while enabled. Component; main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class Graphic;
}

class XUIFlippable : public eng::Component {
public:
    XUIFlippable(bool horizontal = false, bool vertical = false) : m_Horizontal(horizontal), m_Veritical(vertical) {}

    bool horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool value);
    bool vertical() const { return m_Veritical; }
    void SetVertical(bool value);

protected:
    void OnEnable() override { Apply(); }
    void OnDisable() override;

private:
    eng::Graphic* Target();
    void Apply();

    bool m_Horizontal;
    bool m_Veritical;
    eng::Ref<eng::Graphic> m_Graphic;
};
