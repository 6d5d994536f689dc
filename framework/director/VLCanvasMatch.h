// Scales a canvas with the screen by the director's adaptation: a screen adds the component to
// the object of its canvas, which then takes the reference resolution and the match value of the
// engine configuration. Applied as the component is added, so the canvas has its size before
// anything is laid out in it; later screen changes are not followed. Main thread only.
#pragma once

#include "engine/core/Component.h"

class VLCanvasMatch : public eng::Component {
protected:
    void Awake() override;
};
