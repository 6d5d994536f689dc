// A monster's health bar (what is left of its study time): the fill sprite is drawn sliced so its
// width follows the value. Component on the bar object of the monster figure; main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace eng {
class SpriteRenderer;
}

class XMonsterHP : public eng::Component {
public:
    void SetRenderer(eng::SpriteRenderer* renderer);
    eng::SpriteRenderer* Renderer() const { return m_Renderer.Get(); }
    // Clamped to 0-1; the fill becomes (value x full width, full height).
    void Value(float value);
    float Value() const { return m_Value; }
    eng::Vec2 FullSize() const { return m_Size; }

protected:
    void Awake() override;

private:
    eng::Ref<eng::SpriteRenderer> m_Renderer;
    eng::Vec2 m_Size;
    float m_Value = 1.0f;
};
