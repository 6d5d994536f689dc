// A screen-space canvas drawn over the world: its root rectangle is the screen in canvas units,
// scaled from the reference resolution (640 x 1136) matching width or height (0 = width, 1 =
// height, log-blended between). Draws its UI tree in hierarchy order after the world, with
// canvas groups and masks. Enabled canvases register themselves. Component; main thread only.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Canvas : public Component {
public:
    Vec2 referenceResolution{640.0f, 1136.0f};
    float matchWidthOrHeight = 0.0f;
    int sortingOrder = 0;

    // Screen pixels per canvas unit.
    float ScaleFactor() const;
    Vec2 CanvasSize() const;
    UIFrame RootFrame() const;
    Camera* GetWorldCamera() const { return m_Camera.Get(); }
    void SetWorldCamera(Camera* c) { m_Camera = c; }

    // Lays out groups, then draws the tree (the render pass calls it).
    void Render();
    // Runs every layout group under the canvas (top-down).
    void RebuildLayout();
    // Lays the canvas out unless it already is for this frame. Readers of element rectangles
    // (raycasts, the UI tree) call it, because a frame that is not drawn runs no layout.
    void EnsureLayout();

    // Canvas units to screen pixels (top-left origin) and back.
    Rect ToScreenPixels(Rect canvasRect) const;
    Vec2 ScreenToCanvas(Vec2 bottomLeftPixels) const;

    static const std::vector<Canvas*>& All() { return s_All; }
    // Canvases sorted by sorting order (drawing order).
    static std::vector<Canvas*> Sorted();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Camera> m_Camera;
    // The frame whose end the current layout matches (a render lays out at the end of its frame).
    int64_t m_LaidOutAt = -2;
    static inline std::vector<Canvas*> s_All;
};

} // namespace eng
