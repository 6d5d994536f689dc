#include "game/room/monster/XMonsterWalkState.h"

#include "engine/core/Error.h"
#include "game/config/XMonsterVo.h"
#include "game/room/furniture/XClassroomDesk.h"
#include "game/room/monster/XMonster.h"
#include "game/room/monster/XMonsterBehaviour.h"
#include "game/room/monster/XMonsterSitState.h"

void XMonsterWalkState::start() {
    m_Monster = GetFSMData<XMonster>();
    XMonster* monster = m_Monster.Get();
    m_Behaviour = monster ? monster->MonsterBehaviour() : nullptr;
    XMonsterBehaviour* behaviour = m_Behaviour.Get();
    if (!behaviour) return;
    if (XClassroomDesk* desk = monster->ClassroomDesk()) {
        behaviour->GoToDesk(desk->MonsterPosition());
    } else {
        // No desk to walk to: sit where it stands rather than block the desk for good.
        eng::ErrorLog("monster {}: desk {} is not in the room", monster->Vo()->ID(), monster->ClassroomDeskType());
        behaviour->GoToDesk(monster->Position());
    }
    behaviour->HPVisible(false);
    // The state belongs to the monster: once the monster is gone, so is the state.
    behaviour->SetPathEndEvent([this, alive = m_Monster] {
        if (alive) OnArrived();
    });
}

void XMonsterWalkState::enter() {
    XMonsterBehaviour* behaviour = m_Behaviour.Get();
    if (!behaviour) return;
    behaviour->RefreshPath();
    behaviour->PathCanMove(true);
}

void XMonsterWalkState::update(float) {
    if (XMonsterBehaviour* behaviour = m_Behaviour.Get()) behaviour->WalkDirection();
}

void XMonsterWalkState::exite() {
    if (XMonsterBehaviour* behaviour = m_Behaviour.Get()) behaviour->PathCanMove(false);
}

void XMonsterWalkState::OnArrived() {
    if (m_Fsm && m_Fsm->CurStateID() == ID) m_Fsm->ChangeState(XMonsterSitState::ID);
}
