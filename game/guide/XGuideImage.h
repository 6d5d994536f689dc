// The mask screen's dark layer: a UI image drawn everywhere except a hole (the highlight), which
// takes every tap outside its click zone, so that with a zone the taps inside it reach the
// element below. Component on the mask view; main thread only.
#pragma once

#include <optional>

#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

class XGuideImage : public eng::Image, public eng::ICanvasRaycastFilter {
public:
    // screenPoint: pointer pixels from the bottom left. No zone: every point counts.
    bool IsRaycastLocationValid(eng::Vec2 screenPoint, eng::Camera* eventCamera) override;
    // The zone in canvas units; none to take every tap again.
    void UpdateClickZone(std::optional<eng::Rect> zone) { m_Zone = zone; }
    const std::optional<eng::Rect>& Zone() const { return m_Zone; }
    // The part left undarkened, in canvas units.
    void SetHole(std::optional<eng::Rect> hole) { m_Hole = hole; }
    const std::optional<eng::Rect>& Hole() const { return m_Hole; }

    void DrawUI(const eng::UIDrawContext& ctx, const eng::Rect& canvasRect) override;

private:
    std::optional<eng::Rect> m_Zone;
    std::optional<eng::Rect> m_Hole;
};
