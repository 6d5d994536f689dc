/*
 * Runs a monster whose health follows the tutorial instead of a timer. Sitting down reports step
 * 1, two spaced taps take a third of the bar each, and HPTween drains the last third before
 * changing state and reporting step 1 again. The latest monster and the tutorial's hook are
 * process-wide, so the hook outlives any single monster.
 */
#include "game/room/monster/XGuideMonster.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/event/XEventManager.h"
#include "game/room/XGameManager.h"
#include "game/room/furniture/XClassroomDesk.h"
#include "game/room/gold/XSpawnGold.h"
#include "game/room/monster/XMonsterBehaviour.h"
#include "game/room/monster/XMonsterLiveState.h"

namespace {
XGuideMonster*& Latest() {
    static XGuideMonster* guide = nullptr;
    return guide;
}
XGuideMonster::NextGuideStepHook& Hook() {
    static XGuideMonster::NextGuideStepHook hook;
    return hook;
}
} // namespace

XGuideMonster::XGuideMonster(const XMonsterVo* vo) : XMonster(vo) { Latest() = this; }

XGuideMonster::~XGuideMonster() {
    if (m_HPTween) m_HPTween->Kill();
    // Destroying an older guide monster must not clear the entry of a newer one.
    if (Latest() == this) Latest() = nullptr;
}

XGuideMonster* XGuideMonster::GuideMonster() { return Latest(); }

void XGuideMonster::SetNextGuideStepHook(NextGuideStepHook hook) { Hook() = std::move(hook); }

void XGuideMonster::NextGuideStep(int group) {
    if (Hook()) {
        // Calling a copy lets the hook install or clear another hook while it runs.
        auto hook = Hook();
        hook(group);
    }
}

void XGuideMonster::SitDesk() {
    if (XMonsterBehaviour* b = MonsterBehaviour()) b->Sit();
    if (m_ClassroomDesk) m_ClassroomDesk->MonsterSit(this);
    XEventManager::SendEvent(XEvent::CB_MonsterSitDesk, VLArgs::Of(GUIDE_DESK));
    NextGuideStep(1);
}

// A tap counts only when more than TOUCH_DELTATIME has passed since the last counted one; early
// taps do not restart the wait. The bar goes to 2/3, then 1/3.
void XGuideMonster::TouchMonster() {
    if (m_TouchCount >= MAX_TOUCH || !(m_Time > TOUCH_DELTATIME)) return;
    m_Time = 0.0f;
    ++m_TouchCount;
    if (XMonsterBehaviour* b = MonsterBehaviour()) b->HP(1.0f - static_cast<float>(m_TouchCount) / 3.0f);
    if (m_ClassroomDesk) m_ClassroomDesk->FastBook();
    if (XGameManager::Exists()) {
        if (XSpawnGold* gold = XGameManager::SP()->SpawnGold()) gold->Spawn(GUIDE_DESK, TAP_GOLD);
    }
}

void XGuideMonster::UpdateHP(float dlt) { m_Time += dlt; }

void XGuideMonster::HPTween() {
    if (m_HPTween) m_HPTween->Kill();
    XMonsterBehaviour* b = MonsterBehaviour();
    // A repeated call resumes from the value reached, but again takes the full two seconds. After
    // two taps, a value of 0.5 shows 1/6 of the bar.
    const float start = m_TweenValue;
    m_HPTween = eng::Tweens::Float(
        start, 0.0f, HP_TWEEN_TIME,
        [this](const float& v) {
            m_TweenValue = v;
            if (XMonsterBehaviour* mb = MonsterBehaviour())
                mb->HP((1.0f - static_cast<float>(m_TouchCount) / 3.0f) * m_TweenValue);
        },
        b ? static_cast<const eng::Object*>(b->GetGameObject()) : nullptr);
    m_HPTween->SetEase(eng::Ease::Linear);
    // The state changes first, so the tutorial's step already finds the monster leaving.
    m_HPTween->OnComplete([this] {
        if (m_Fsm) m_Fsm->ChangeState(XMonsterLiveState::ID);
        NextGuideStep(1);
    });
}
