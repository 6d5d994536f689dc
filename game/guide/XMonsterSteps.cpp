/*
 * Takes the tutorial through its classroom scene, from halted arrivals to the guide monster's
 * visit and the gold paid for it. Execute begins a step and NextStep ends it, at once, from a mask
 * tap or when the last icon lands; XRefreshMonster, and XMonsterTime when its monster exists,
 * leave that call to the guide monster. The steps share the spawner, which XStopMonster leaves
 * paused until sendGuideMonster resumes it, and the guide monster, looked up again when needed.
 */
#include "game/guide/XMonsterSteps.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "framework/schedule/VLSchedule.h"
#include "framework/ui/VLUIMananger.h"
#include "game/config/XGuideVo.h"
#include "game/config/XMonsterVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/guide/XGuideMaskPaneVo.h"
#include "game/guide/XGuidePanelCtrl.h"
#include "game/guide/XGuideStepKit.h"
#include "game/room/XGameManager.h"
#include "game/room/gold/XItemFly.h"
#include "game/room/gold/XSpawnGold.h"
#include "game/room/gold/XSpawnItemFly.h"
#include "game/room/monster/XGuideMonster.h"
#include "game/room/monster/XGuideMonsterFactroy.h"
#include "game/room/monster/XMonsterBehaviour.h"
#include "game/room/monster/XMonsterLiveState.h"
#include "game/room/monster/XMonsterSitState.h"
#include "game/room/monster/XMonsterWalkState.h"
#include "game/room/monster/XRoomCharacterMgr.h"
#include "game/room/spawn/XSpawnMonster.h"
#include "game/ui/XUIDefine.h"

namespace {
XSpawnMonster* Spawner() { return XGameManager::Exists() ? XGameManager::SP()->SpawnMonster() : nullptr; }
} // namespace

void XStopMonster::Execute() {
    if (XSpawnMonster* s = Spawner()) {
        s->Clear();
        s->Pause();
    }
    NextStep();
}

namespace {
// Only a sitting or walking monster counts. One already in its leaving state gives null, as does
// the guide monster itself, and waitForDesk relies on that to see the desk as free.
XMonster* DeskOccupant(int32_t desk) {
    XRoomCharacterMgr* characters = XGameManager::Exists() ? XGameManager::SP()->RoomCharacterMgr() : nullptr;
    XMonster* m = characters ? characters->GetDeskMonster(desk) : nullptr;
    if (!m || m == XGuideMonster::GuideMonster()) return nullptr;
    const int state = m->CurStateID();
    return state == XMonsterSitState::ID || state == XMonsterWalkState::ID ? m : nullptr;
}
} // namespace

void XRefreshMonster::Execute() {
    XGuideStepKit::HoldBan(m_Ban);
    // Arrivals wait until the guide monster holds its desk, so none is sent there meanwhile.
    if (XSpawnMonster* s = Spawner()) {
        s->Clear();
        s->Pause();
    }
    if (XMonster* occupant = DeskOccupant(GUIDE_DESK)) {
        // Kept as a bare address and only compared, never dereferenced, because the monster may be
        // gone by a later pass.
        m_Occupant = occupant;
        if (XFSM* fsm = occupant->FSM()) fsm->ChangeState(XMonsterLiveState::ID);
        VLSchedule::SP()->AddScheduleEntry(VLLoopHandler(this, &XRefreshMonster::waitForDesk), this);
        return;
    }
    sendGuideMonster();
}

void XRefreshMonster::waitForDesk(float) {
    // Its leaving state has started (seat given back) once it no longer counts as the occupant.
    if (m_Occupant && DeskOccupant(GUIDE_DESK) == m_Occupant) return;
    // Unscheduled before the guide monster is made, so a later pass cannot make a second one.
    VLSchedule::SP()->RemoveSchedule(VLLoopHandler(this, &XRefreshMonster::waitForDesk), this);
    m_Occupant = nullptr;
    sendGuideMonster();
}

// Expects a paused spawner: the queue is emptied, the guide monster is made, and only then do
// arrivals resume, even if making it failed. On success the ban stays held until onDestroy.
void XRefreshMonster::sendGuideMonster() {
    // The leaving occupant queued its desk for a new arrival: that desk is the guide monster's.
    if (XSpawnMonster* s = Spawner()) s->Clear();
    try {
        XGuideMonsterFactroy::CreateMonster(XMonsterVoCfgMgr::SP()->GetConfig(GUIDE_MONSTER));
    } catch (const std::exception& e) {
        // Without its monster the group cannot go on; the player keeps the game.
        eng::ErrorLog("guide: the guide monster cannot be made: {}", e.what());
        XGuideStepKit::ReleaseBan(m_Ban);
    }
    if (XSpawnMonster* s = Spawner()) s->Resume();
}

// The schedule may still hold a handler bound to this step, so it is dropped before the step goes
// away.
void XRefreshMonster::onDestroy() {
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
    XGuideStepKit::ReleaseBan(m_Ban);
}

void XTouchMonster::Execute() {
    XGuideMonster* monster = XGuideMonster::GuideMonster();
    XMonsterBehaviour* b = monster ? monster->MonsterBehaviour() : nullptr;
    if (!b) {
        eng::ErrorLog("guide: group {} row {}: there is no guide monster to tap", m_GuideVo->Group(), m_GuideVo->ID());
        NextStep();
        return;
    }
    const eng::Vec2 sprite = b->MonsterSize();
    // The margins make the frame larger than the sprite. A sprite of 1.0 by 1.4 gives w = 1.4 and
    // h = 2.0, hence a position 1.0 above the monster's own and a mask size of 140 by 200.
    const float w = sprite.x + 0.4f, h = sprite.y + 0.6f;
    const eng::Vec3 p = b->GetTransform()->GetPosition();
    auto req = std::make_shared<XGuideMaskPaneVo>();
    req->Txt = m_GuideVo->Content();
    req->Pos = {p.x, p.y + h * 0.5f};
    req->Size = {w * 100.0f, h * 100.0f};
    // The mask has to outlast the first tap, as two are needed; the callback hides it once they
    // are in.
    req->IsClose = false;
    req->Func = guarded([this] {
        XGuideMonster* m = XGuideMonster::GuideMonster();
        if (!m) return;
        // The monster counts a tap only 0.1 s after the last one.
        m->TouchMonster();
        // Reads the monster's own count, so a refused tap does not help: from 0, taps at 0 s and
        // 0.05 s leave it at 1, and one at 0.2 s makes it 2.
        if (m->TouchCount() >= TOUCHES) {
            // Hidden before NextStep, so that a mask shown by the following step is not the one
            // closed.
            XGuideStepKit::HideUI(XUIDefine::GuideMaskPanel);
            NextStep();
        }
    });
    XGuideStepKit::ShowMask(req);
}

// With a monster, this only starts the drain and keeps the ban until onDestroy. Without one,
// nothing would later move the group on, hence the direct NextStep.
void XMonsterTime::Execute() {
    XGuideStepKit::HoldBan(m_Ban);
    if (XGuideMonster* m = XGuideMonster::GuideMonster()) {
        m->HPTween();
    } else {
        eng::ErrorLog("guide: group {} row {}: there is no guide monster to send away", m_GuideVo->Group(),
                      m_GuideVo->ID());
        NextStep();
    }
}

void XMonsterTime::onDestroy() { XGuideStepKit::ReleaseBan(m_Ban); }

void XTouchGold::Execute() {
    eng::Vec2 anchor;
    XGuideStepKit::FurnitureAnchor(DESK, anchor);
    auto req = std::make_shared<XGuideMaskPaneVo>();
    req->Txt = m_GuideVo->Content();
    req->Pos = anchor + eng::Vec2{1.0f, 0.0f};
    req->Size = {160, 160};
    req->Func = guarded([this] {
        // The guide monster's coins fly home; the tutorial pays their gold itself.
        if (XGameManager::Exists()) {
            if (XSpawnGold* gold = XGameManager::SP()->SpawnGold()) gold->CollectGold(DESK);
        }
        XEventManager::SendEvent(XEvent::UD_Gold, VLArgs::Of(GOLD));
        NextStep();
    });
    XGuideStepKit::ShowMask(req);
}

void XMainStepA::Execute() {
    auto* dialog =
        VLUIMananger::Exists() ? VLUIMananger::SP()->GetUICtrl<XGuidePanelCtrl>(XUIDefine::GuidePanel) : nullptr;
    m_StartPos = dialog ? dialog->GoldPosition() : eng::Vec3{};
    eng::GameObject* end = eng::GameObject::FindWithTag("GoldFly");
    if (!end) {
        // Only the picture of the gold flying is missing.
        eng::ErrorLog("guide: no object tagged \"GoldFly\"; the welcome gold does not fly");
        land();
        return;
    }
    m_EndPos = end->GetTransform()->GetPosition();
    flyOne();
    VLSchedule::SP()->AddScheduleTimer(VLLoopHandler(this, &XMainStepA::tick), this, 0.2f, 0.0f, ICONS - 1, 10000,
                                       false);
}

void XMainStepA::tick(float) {
    if (m_Thrown < ICONS) flyOne();
}

// m_Thrown counts icons started, m_Count those finished, landed or failed. With four landed and
// one that threw, m_Count still reaches 5 and the gold is paid.
void XMainStepA::flyOne() {
    ++m_Thrown;
    try {
        XItemFly item(XSpawnItemFly::ITEM_FLY_ASSET);
        item.ChangeItemSprite(ICON_SPRITE);
        item.OnComplete(guarded([this] {
            if (++m_Count == ICONS) land();
        }));
        item.Fly(m_StartPos, m_EndPos);
    } catch (const std::exception& e) {
        eng::ErrorLog("guide: the welcome gold cannot fly: {}", e.what());
        if (++m_Count == ICONS) land();
    }
}

void XMainStepA::land() {
    // Paid as the last icon reaches the counter, in the same call that saves the row: a run
    // killed while the icons fly pays it on the next start, never twice.
    XEventManager::SendEvent(XEvent::UD_Gold, VLArgs::Of(GOLD));
    NextStep();
}

void XMainStepA::onDestroy() {
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
}
