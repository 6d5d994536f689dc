/*
 * Builds keyframe curves and samples them by cubic Hermite interpolation. The constructor and
 * AddKey both keep the keys sorted by time, and Evaluate needs that order for its binary search.
 * SmoothTangents uses the keys present when it runs, so it belongs after the last AddKey.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>

namespace eng {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_Keys(std::move(keys)) {
    // Stable, so keys given at the same time keep their order and form a step.
    std::stable_sort(m_Keys.begin(), m_Keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at one time would divide by zero, so they get a flat slope.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}});
}

int AnimationCurve::AddKey(Keyframe key) {
    auto it =
        std::lower_bound(m_Keys.begin(), m_Keys.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    if (it != m_Keys.end() && it->time == key.time) {
        *it = key;
    } else {
        it = m_Keys.insert(it, key);
    }
    return static_cast<int>(it - m_Keys.begin());
}

int AnimationCurve::AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }

void AnimationCurve::SmoothTangents() {
    const size_t n = m_Keys.size();
    // An end key stands in for its missing neighbour. Keys (0,0), (1,2), (2,2) get slopes 2, 1 and
    // 0.
    for (size_t i = 0; i < n; ++i) {
        const Keyframe& a = m_Keys[i > 0 ? i - 1 : i];
        const Keyframe& b = m_Keys[i + 1 < n ? i + 1 : i];
        float slope = b.time != a.time ? (b.value - a.value) / (b.time - a.time) : 0.0f;
        m_Keys[i].inTangent = m_Keys[i].outTangent = slope;
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty()) return 0.0f;
    if (time <= m_Keys.front().time) return m_Keys.front().value;
    if (time >= m_Keys.back().time) return m_Keys.back().value;
    // The returns above keep time strictly between the first and last key, so both hi and hi - 1
    // exist.
    auto hi =
        std::upper_bound(m_Keys.begin(), m_Keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *hi;
    const Keyframe& k0 = *(hi - 1);
    float dt = k1.time - k0.time;
    if (dt <= 0.0f) return k1.value;
    float s = (time - k0.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are per unit of time, so dt scales them to s. Linear(0, 0, 2, 4) at time 1 gives
    // 0.5 + 2 - 0.5 = 2.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

} // namespace eng
