/*
 * Turns linear progress into eased progress by closed formulas, and looks eases up by name.
 * EaseEvaluate clamps its input and settles both ends before the switch, so the formulas only have
 * to serve the values between. The three bounce eases share OutBounce, and EaseFromName depends on
 * its table following the order of the enum.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <strings.h>

#include "engine/math/Math.h"

namespace eng {

namespace {

// Sets how far the back eases overshoot: with this value InBack dips to about -0.1 near t = 0.42.
constexpr float BACK_S = 1.70158f;
constexpr float BACK_S_INOUT = BACK_S * 1.525f;

// Four parabolas of equal curvature, each shifted to its own low point. As n equals d * d, the
// first reaches 1 at t = 1/d; the next dips to 0.75 at 1.5/d and is back at 1 at 2/d, so the arcs
// join without a jump.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

} // namespace

float EaseEvaluate(Ease ease, float t) {
    t = Clamp01(t);
    // The end points are exact for every ease, so a finished tween lands exactly on its end value.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
        // In the InOut eases the second half mirrors the first: 0.25 gives 0.125 and 0.75 gives
        // 0.875.
        return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart:
        return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart:
        return t < 0.5f ? 8.0f * t * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
    case Ease::InSine:
        return 1.0f - std::cos(t * PI / 2.0f);
    case Ease::OutSine:
        return std::sin(t * PI / 2.0f);
    case Ease::InOutSine:
        return -(std::cos(PI * t) - 1.0f) / 2.0f;
    case Ease::InExpo:
        // Near t = 0 this tends to 2^-10, about 0.001, not 0; the early returns supply the exact
        // ends.
        return std::pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InBack:
        return (BACK_S + 1.0f) * t * t * t - BACK_S * t * t;
    case Ease::OutBack: {
        // u runs from -1 to 0, which makes this InBack turned around.
        float u = t - 1.0f;
        return 1.0f + (BACK_S + 1.0f) * u * u * u + BACK_S * u * u;
    }
    case Ease::InOutBack:
        return t < 0.5f
                   ? (std::pow(2.0f * t, 2.0f) * ((BACK_S_INOUT + 1.0f) * 2.0f * t - BACK_S_INOUT)) / 2.0f
                   : (std::pow(2.0f * t - 2.0f, 2.0f) * ((BACK_S_INOUT + 1.0f) * (t * 2.0f - 2.0f) + BACK_S_INOUT) +
                      2.0f) /
                         2.0f;
    case Ease::InElastic: {
        constexpr float c = 2.0f * PI / 3.0f;
        // The swing doubles in size every 0.1 of progress; the phase puts the sine at -1 for t =
        // 1, so the curve arrives at 1.
        return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * c);
    }
    case Ease::OutElastic: {
        constexpr float c = 2.0f * PI / 3.0f;
        return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c) + 1.0f;
    }
    case Ease::InOutElastic: {
        constexpr float c = 2.0f * PI / 4.5f;
        // Both halves give 0.5 at t = 0.5, where the sine is -1.
        return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f
                        : (std::pow(2.0f, -20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * c)) / 2.0f + 1.0f;
    }
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        // Each half holds a whole bounce at half size.
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value outside the enum, which then acts as linear.
    return t;
}

bool EaseFromName(const char* name, Ease& out) {
    // The index found is cast straight to Ease, so a new ease must take the same position here and
    // in the enum.
    static constexpr const char* NAMES[] = {
        "Linear",       "InQuad",    "OutQuad",    "InOutQuad",   "InCubic",   "OutCubic",  "InOutCubic",
        "InQuart",      "OutQuart",  "InOutQuart", "InSine",      "OutSine",   "InOutSine", "InExpo",
        "OutExpo",      "InOutExpo", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic",
        "InOutElastic", "InBounce",  "OutBounce",  "InOutBounce",
    };
    for (int i = 0; i < static_cast<int>(sizeof NAMES / sizeof NAMES[0]); ++i) {
        // name must not be null; out stays untouched when nothing matches.
        if (strcasecmp(NAMES[i], name) == 0) {
            out = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

} // namespace eng
