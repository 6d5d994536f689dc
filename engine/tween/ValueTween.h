// A tween of one value reached through a getter and a setter: floats, vectors and colours. The
// start value is read from the getter when the tween starts (after its delay) unless set with
// ChangeStartValue/ChangeValues; re-aiming a kept tween and restarting it reuses one object.
// Main thread only.
#pragma once

#include <functional>

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vec2 TweenLerp(Vec2 a, Vec2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
inline Vec3 TweenLerp(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }
// Unclamped, so overshooting eases overshoot colours too; the renderer clamps channels.
inline Color TweenLerp(Color a, Color b, float t) { return Color::Lerp(a, b, t); }
inline float TweenAdd(float a, float b) { return a + b; }
inline Vec2 TweenAdd(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 TweenAdd(Vec3 a, Vec3 b) { return a + b; }
inline Color TweenAdd(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

template <typename T> class ValueTween : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_End(end) {}

    // newDuration < 0 keeps the duration.
    ValueTween& ChangeStartValue(T start, float newDuration = -1.0f) {
        m_Start = start;
        m_HasStart = true;
        if (newDuration >= 0.0f) SetDuration(newDuration);
        return *this;
    }
    ValueTween& ChangeEndValue(T end, float newDuration = -1.0f) {
        m_End = end;
        m_EndAbsolute = true;
        if (newDuration >= 0.0f) SetDuration(newDuration);
        return *this;
    }
    ValueTween& ChangeValues(T start, T end, float newDuration = -1.0f) {
        ChangeStartValue(start, newDuration);
        return ChangeEndValue(end);
    }
    T StartValue() const { return m_Start; }
    T EndValue() const { return ActualEnd(); }

protected:
    void Startup() override {
        if (!m_HasStart && m_Getter) {
            m_Start = m_Getter();
            m_HasStart = true;
        }
    }
    void Apply(float eased, float) override {
        if (m_Setter) m_Setter(TweenLerp(m_Start, ActualEnd(), eased));
    }

private:
    T ActualEnd() const { return (IsRelative() && !m_EndAbsolute) ? TweenAdd(m_Start, m_End) : m_End; }

    Getter m_Getter;
    Setter m_Setter;
    T m_Start{};
    T m_End{};
    bool m_HasStart = false;
    bool m_EndAbsolute = false;
};

using FloatTween = ValueTween<float>;
using Vec3Tween = ValueTween<Vec3>;
using ColorTween = ValueTween<Color>;

} // namespace eng
