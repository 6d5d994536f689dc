#include "game/ui/widget/XNumberTextTween.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/userdata/XSaturate.h"

int32_t XNumberTextTween::TweenID() { return ++m_TweenID; }

eng::Text* XNumberTextTween::GetText() const {
    if (!m_Text) m_Text = GetComponent<eng::Text>();
    return m_Text.Get();
}

void XNumberTextTween::Show(int64_t value) {
    if (eng::Text* text = GetText()) text->SetText(std::to_string(value));
}

void XNumberTextTween::SetValue(int64_t value) {
    // A count still running would overwrite the value on its next step.
    if (m_Tween) m_Tween->Pause();
    m_Num = value;
    m_EndValue = value;
    Show(value);
}

void XNumberTextTween::AddNumber(int64_t num, int64_t realNum, int32_t tweenID) {
    if (tweenID == NO_TWEEN_ID) {
        TweenTo(XSaturate::Add(m_EndValue, num));
        return;
    }
    m_GoldQueue.push_front(GoldTextTweenVo{num, realNum, tweenID});
}

void XNumberTextTween::PlayTween(int32_t tweenID) {
    for (auto it = m_GoldQueue.begin(); it != m_GoldQueue.end(); ++it) {
        if (it->TweenID != tweenID) continue;
        const int64_t num = it->Num;
        m_GoldQueue.erase(it);
        TweenTo(XSaturate::Add(m_EndValue, num));
        return;
    }
}

namespace {
// A float on the way, as a whole number inside the target's range (2^63 itself is a float, and
// converting it back would overflow).
int64_t Whole(float v, int64_t from, int64_t to) {
    const double lo = static_cast<double>(std::min(from, to)), hi = static_cast<double>(std::max(from, to));
    const double d = std::clamp(static_cast<double>(v), lo, hi);
    if (d >= 9.2233720368547748e18) return std::numeric_limits<int64_t>::max();
    return std::clamp(static_cast<int64_t>(d), std::min(from, to), std::max(from, to));
}
} // namespace

void XNumberTextTween::TweenTo(int64_t target) {
    const int64_t from = m_Num;
    m_EndValue = target;
    const float fromF = static_cast<float>(from), toF = static_cast<float>(target);
    if (!m_Tween) {
        m_Tween = eng::Tweens::Float(
            fromF, toF, DURATION,
            [this](const float& v) {
                m_Num = Whole(v, m_CountFrom, m_EndValue);
                Show(m_Num);
            },
            GetGameObject());
        // Lands on the exact value, which the float steps cannot always name.
        m_Tween->OnComplete([this] {
            m_Num = m_EndValue;
            Show(m_Num);
        });
        // Kept for every later count of this text; it dies with the object.
        m_Tween->SetAutoKill(false);
        m_CountFrom = from;
        return;
    }
    m_CountFrom = from;
    m_Tween->ChangeValues(fromF, toF, DURATION);
    m_Tween->Restart();
}
