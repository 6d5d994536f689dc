#include "engine/render/Camera.h"

#include "engine/core/GameObject.h"

namespace eng {

Camera* Camera::Main() {
    GameObject* go = GameObject::FindWithTag("MainCamera");
    return go ? go->GetComponent<Camera>() : nullptr;
}

} // namespace eng
