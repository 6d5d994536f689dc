// A text that counts to its number instead of jumping (gold totals, rewards). Additions either
// start counting at once or wait under a tween id until PlayTween(id), e.g. until flying coins
// arrive. One float tween per text is created on first use and re-aimed from the displayed value
// for every later change. Values are 64-bit (gold reaches 2^63 - 1, prices 15,000,000,000); the
// tween steps in float, so a count shows approximate values on the way and lands on the exact
// one. Component on the text's object; main thread only.
#pragma once

#include <cstdint>
#include <list>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/ValueTween.h"

namespace eng {
class Text;
}

class XNumberTextTween : public eng::Component {
public:
    static constexpr float DURATION = 0.5f;
    static constexpr int32_t NO_TWEEN_ID = -1;

    struct GoldTextTweenVo {
        int64_t Num = 0;
        int64_t RealNum = 0; // kept with the record, not used for counting
        int32_t TweenID = 0;
    };

    // A fresh id for a delayed addition.
    static int32_t TweenID();
    static void ResetTweenIDs() { m_TweenID = 0; }

    int64_t Value() const { return m_Num; }
    // Shows the value at once and makes it the target (a running count stops).
    void SetValue(int64_t value);
    int64_t EndValue() const { return m_EndValue; }

    // tweenID -1: count from the displayed value to the target plus num now; otherwise wait for
    // PlayTween(tweenID).
    // The target saturates at the ends of the 64-bit range.
    void AddNumber(int64_t num, int64_t realNum, int32_t tweenID);
    // Starts the waiting addition with that id; nothing for an unknown id.
    void PlayTween(int32_t tweenID);
    size_t PendingCount() const { return m_GoldQueue.size(); }
    // The one count tween (null before the first count).
    const std::shared_ptr<eng::FloatTween>& Tween() const { return m_Tween; }

    eng::Text* GetText() const;

private:
    void TweenTo(int64_t target);
    void Show(int64_t value);

    static inline int32_t m_TweenID = 0;
    mutable eng::Ref<eng::Text> m_Text;
    std::list<GoldTextTweenVo> m_GoldQueue;
    int64_t m_Num = 0;
    int64_t m_EndValue = 0;
    int64_t m_CountFrom = 0;
    std::shared_ptr<eng::FloatTween> m_Tween;
};
