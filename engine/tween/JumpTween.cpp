/*
 * Moves a transform to an end point and adds parabolic hops to y. Startup reads the start in the
 * same space, local or world, that Apply writes. The ground path follows eased progress while the
 * hops follow plain time, so an ease does not change their rhythm.
 */
#include "engine/tween/JumpTween.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace eng {

JumpTween::JumpTween(Transform* transform, bool local, Vec3 end, float power, int numJumps, float duration)
    : Tween(duration), m_Transform(transform), m_Local(local), m_End(end), m_Power(power),
      m_NumJumps(numJumps < 1 ? 1 : numJumps) {
    SetTarget(transform);
}

JumpTween& JumpTween::ChangeEndValue(Vec3 end) {
    m_End = end;
    return *this;
}

void JumpTween::Startup() { m_Start = m_Local ? m_Transform->GetLocalPosition() : m_Transform->GetPosition(); }

void JumpTween::Apply(float eased, float localTime) {
    Vec3 end = IsRelative() ? m_Start + m_End : m_End;
    float linear = Duration() > 0.0f ? localTime / Duration() : 1.0f;
    Vec3 p = Vec3::Lerp(m_Start, end, eased);
    if (linear < 1.0f) {
        float phase = linear * static_cast<float>(m_NumJumps);
        float f = phase - std::floor(phase);
        // f * (1 - f) peaks at 0.25, so the 4 makes m_Power the height.
        p.y += m_Power * 4.0f * f * (1.0f - f);
    } else {
        p = end; // land exactly, whatever the ease did
    }
    if (m_Local) {
        m_Transform->SetLocalPosition(p);
    } else {
        m_Transform->SetPosition(p);
    }
}

} // namespace eng
