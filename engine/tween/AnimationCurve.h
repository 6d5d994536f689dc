// Keyframed curves: time/value keys with in and out tangents, evaluated as cubic Hermite segments
// (the curve passes through every key). Used as tween easing and as animator clip tracks.
// Plain value type; any thread may evaluate a curve no one is changing.
#pragma once

#include <cstddef>
#include <vector>

namespace eng {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;  // slope arriving at the key
    float outTangent = 0.0f; // slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Straight line between two keys (tangents equal to the slope).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: slow in, slow out.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // Adds a key in time order (a key at an existing time replaces it); returns its index.
    int AddKey(Keyframe key);
    int AddKey(float time, float value);
    const std::vector<Keyframe>& Keys() const { return m_Keys; }
    std::size_t Length() const { return m_Keys.size(); }
    bool Empty() const { return m_Keys.empty(); }
    // Sets the tangents of every key to the slope between its neighbours (Catmull-Rom like).
    void SmoothTangents();

    // Value at time; before the first key the first value, after the last key the last value.
    float Evaluate(float time) const;
    float StartTime() const { return m_Keys.empty() ? 0.0f : m_Keys.front().time; }
    float EndTime() const { return m_Keys.empty() ? 0.0f : m_Keys.back().time; }

private:
    std::vector<Keyframe> m_Keys;
};

} // namespace eng
