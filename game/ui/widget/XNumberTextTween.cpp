#include "game/ui/widget/XNumberTextTween.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

int32_t XNumberTextTween::TweenID() { return ++m_TweenID; }

eng::Text* XNumberTextTween::GetText() const {
    if (!m_Text) m_Text = GetComponent<eng::Text>();
    return m_Text.Get();
}

void XNumberTextTween::Show(int32_t value) {
    if (eng::Text* text = GetText()) text->SetText(std::to_string(value));
}

void XNumberTextTween::SetValue(int32_t value) {
    // A count still running would overwrite the value on its next step.
    if (m_Tween) m_Tween->Pause();
    m_Num = value;
    m_EndValue = value;
    Show(value);
}

void XNumberTextTween::AddNumber(int32_t num, int32_t realNum, int32_t tweenID) {
    if (tweenID == NO_TWEEN_ID) {
        TweenNumber(static_cast<float>(m_Num), static_cast<float>(m_EndValue) + static_cast<float>(num));
        return;
    }
    m_GoldQueue.push_front(GoldTextTweenVo{num, realNum, tweenID});
}

void XNumberTextTween::PlayTween(int32_t tweenID) {
    for (auto it = m_GoldQueue.begin(); it != m_GoldQueue.end(); ++it) {
        if (it->TweenID != tweenID) continue;
        const int32_t num = it->Num;
        m_GoldQueue.erase(it);
        TweenNumber(static_cast<float>(m_Num), static_cast<float>(m_EndValue) + static_cast<float>(num));
        return;
    }
}

void XNumberTextTween::TweenNumber(float from, float to) {
    m_EndValue = static_cast<int32_t>(to);
    if (!m_Tween) {
        m_Tween = eng::Tweens::Float(
            from, to, DURATION,
            [this](const float& v) {
                m_Num = static_cast<int32_t>(v);
                Show(m_Num);
            },
            GetGameObject());
        // Kept for every later count of this text; it dies with the object.
        m_Tween->SetAutoKill(false);
        return;
    }
    m_Tween->ChangeValues(from, to, DURATION);
    m_Tween->Restart();
}
