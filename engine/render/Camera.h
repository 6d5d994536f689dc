// A camera component: orthographic size (half-height in world units), far clip distance and the
// layers it draws. The scene's main camera carries the tag "MainCamera". Rendering reads it.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

class Camera;

// How a camera maps world units to the screen for one frame.
struct CameraView {
    const Camera* camera = nullptr;
    Vec2 center; // world position at the screen's centre
    float pixelsPerUnit = 100.0f;
    float screenW = 0, screenH = 0;
    Vec2 WorldToScreen(Vec2 w) const {
        return {screenW * 0.5f + (w.x - center.x) * pixelsPerUnit, screenH * 0.5f - (w.y - center.y) * pixelsPerUnit};
    }
    // The same point in pointer coordinates (pixels, origin at the bottom left), as the input
    // module reads them and the input simulator takes them.
    Vec2 WorldToPointer(Vec2 w) const {
        Vec2 s = WorldToScreen(w);
        return {s.x, screenH - s.y};
    }
    Vec2 ScreenToWorld(Vec2 topLeftPixels) const {
        return {center.x + (topLeftPixels.x - screenW * 0.5f) / pixelsPerUnit,
                center.y - (topLeftPixels.y - screenH * 0.5f) / pixelsPerUnit};
    }
};

class Camera : public Component {
public:
    bool IsOrthographic() const { return m_Orthographic; }
    void SetOrthographic(bool ortho) { m_Orthographic = ortho; }
    float GetOrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    float GetFarClipPlane() const { return m_Far; }
    void SetFarClipPlane(float far) { m_Far = far; }
    float GetNearClipPlane() const { return m_Near; }
    void SetNearClipPlane(float near) { m_Near = near; }
    uint32_t GetCullingMask() const { return m_CullingMask; }
    void SetCullingMask(uint32_t mask) { m_CullingMask = mask; }
    Color GetBackgroundColor() const { return m_Background; }
    void SetBackgroundColor(Color c) { m_Background = c; }

    // The first active camera on an object tagged "MainCamera", or null.
    static Camera* Main();
    // The mapping for this frame: centred on the camera's position, half-height = orthographic size.
    CameraView View() const;

private:
    bool m_Orthographic = true;
    float m_OrthographicSize = 5.0f;
    float m_Near = 0.3f;
    float m_Far = 1000.0f;
    uint32_t m_CullingMask = 0xFFFFFFFFu;
    Color m_Background = Color::Hex(0x2B2B2B);
};

} // namespace eng
