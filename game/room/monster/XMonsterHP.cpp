#include "game/room/monster/XMonsterHP.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

void XMonsterHP::Awake() {
    if (auto* r = m_Renderer.Get()) m_Size = r->GetSize();
}

void XMonsterHP::SetRenderer(eng::SpriteRenderer* renderer) {
    m_Renderer = renderer;
    if (renderer) m_Size = renderer->GetSize();
}

void XMonsterHP::Value(float value) {
    m_Value = std::clamp(value, 0.0f, 1.0f);
    eng::SpriteRenderer* r = m_Renderer.Get();
    if (!r) return;
    r->SetSize({m_Value * m_Size.x, m_Size.y});
    // The fill keeps its left edge, so the bar empties towards the left like a timer.
    if (r->GetGameObject() != GetGameObject()) {
        eng::Transform* t = r->GetTransform();
        eng::Vec3 p = t->GetLocalPosition();
        t->SetLocalPosition({-(1.0f - m_Value) * m_Size.x * 0.5f, p.y, p.z});
    }
}
