// The tutorial's monster: it walks to desk 10101 like any other, but it takes exactly two taps,
// never leaves by itself, and is sent away by the tutorial (HPTween). It has no data holder and
// no skills. Owned like any monster by XRoomCharacterMgr. Main thread only.
#pragma once

#include <functional>

#include "engine/tween/Tween.h"
#include "game/room/monster/XMonster.h"

class XGuideMonster : public XMonster {
public:
    static constexpr int32_t GUIDE_DESK = 10101;
    static constexpr int32_t MAX_TOUCH = 2;
    static constexpr int32_t TAP_GOLD = 10;
    static constexpr float HP_TWEEN_TIME = 2.0f;

    explicit XGuideMonster(const XMonsterVo* vo);
    ~XGuideMonster() override;

    // The most recently created guide monster (null once it is destroyed).
    static XGuideMonster* GuideMonster();

    // Where the guide monster tells the tutorial to go on (group 1 after it sits, and after it
    // has been sent away). The tutorial installs its NextGuideStep here; without one nothing runs.
    using NextGuideStepHook = std::function<void(int group)>;
    static void SetNextGuideStepHook(NextGuideStepHook hook);
    static void NextGuideStep(int group);

    void SitDesk() override;
    void TouchMonster() override;
    void UpdateHP(float dlt) override;

    int32_t TouchCount() const { return m_TouchCount; }
    float TweenValue() const { return m_TweenValue; }
    // Drains the rest of the health bar over two seconds, then sends the monster away.
    void HPTween();

private:
    int32_t m_TouchCount = 0;
    float m_TweenValue = 1.0f;
    eng::TweenPtr m_HPTween;
};
