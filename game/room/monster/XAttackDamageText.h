// The gold number that floats up from a tapped monster: gold-coloured world text with a dark
// outline, sized by the tap's critical level, drifting for m_TweenTime and then destroyed.
// Component of the template asset 20006 ("prefabs/AttackDamageText"), registered by
// RegisterTemplate at start-up. Main thread only.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"

namespace eng {
class TextMesh;
}
class VLPrefabAsset;

class XAttackDamageText : public eng::Component {
public:
    XAttackDamageText();

    static constexpr int32_t ASSET_ID = 20006;
    static constexpr const char* TEMPLATE_PATH = "prefabs/AttackDamageText";
    // Character sizes by XAttackResult: crit A, B, C, D, normal.
    static constexpr std::array<float, 5> TEXT_SIZE{1.35f, 1.6f, 1.85f, 2.2f, 1.0f};

    // Registers the template builder under its resource path (once; later calls do nothing).
    static void RegisterTemplate();
    // "+<damage>" at position; sizeLv outside 0-4 uses the normal size. Null when the template
    // cannot be loaded (logged).
    static XAttackDamageText* Create(eng::Vec3 position, int64_t damage, int32_t sizeLv);
    // Forgets the template taken from the asset registry (tests, a new asset table).
    static void ResetTemplate();

    eng::TextMesh* TextMesh() const { return m_TextMesh.Get(); }
    float TweenTime() const { return m_TweenTime; }
    const eng::SequencePtr& JumpTween() const { return m_JumpTween; }

protected:
    void OnDestroy() override;

private:
    void Play(int64_t damage, int32_t sizeLv);

    eng::Ref<eng::TextMesh> m_TextMesh;
    std::array<float, 5> m_TextSize = TEXT_SIZE;
    float m_TweenTime = 1.0f;
    eng::AnimationCurve m_AnimationCurveY;
    eng::SequencePtr m_JumpTween;
};
