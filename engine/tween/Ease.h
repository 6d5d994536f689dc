// The standard easing set used by tweens: each maps linear progress 0..1 to eased progress, with
// f(0) = 0 and f(1) = 1 (back and elastic leave 0..1 in between on purpose). Pure functions; any thread.
#pragma once

namespace eng {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Eased progress for t in 0..1 (t outside is clamped).
float EaseEvaluate(Ease ease, float t);
// Parses names such as "OutBack" or "linear" (case-insensitive); false when unknown.
bool EaseFromName(const char* name, Ease& out);

} // namespace eng
