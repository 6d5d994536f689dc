/*
 * Finds the main camera by tag and derives the world-to-pixel mapping from its position and size.
 */
#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"

namespace eng {

Camera* Camera::Main() {
    GameObject* go = GameObject::FindWithTag("MainCamera");
    return go ? go->GetComponent<Camera>() : nullptr;
}

CameraView Camera::View() const {
    CameraView v;
    v.camera = this;
    v.screenW = static_cast<float>(Screen::Width());
    v.screenH = static_cast<float>(Screen::Height());
    v.center = GetTransform()->GetPosition().XY();
    // The screen's height spans two half-heights: 1080 pixels at size 5 give 108 pixels per unit.
    v.pixelsPerUnit = m_OrthographicSize > 0 ? v.screenH / (2.0f * m_OrthographicSize) : 100.0f;
    return v;
}

} // namespace eng
