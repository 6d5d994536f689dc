#include "game/room/monster/XMonsterWalkState.h"

#include "engine/core/Error.h"
#include "game/config/XMonsterVo.h"
#include "game/room/furniture/XClassroomDesk.h"
#include "game/room/monster/XMonster.h"
#include "game/room/monster/XMonsterBehaviour.h"
#include "game/room/monster/XMonsterSitState.h"

void XMonsterWalkState::start() {
    m_Monster = GetFSMData<XMonster>();
    m_Behaviour = m_Monster ? m_Monster->MonsterBehaviour() : nullptr;
    if (!m_Behaviour) return;
    if (XClassroomDesk* desk = m_Monster->ClassroomDesk()) {
        m_Behaviour->GoToDesk(desk->MonsterPosition());
    } else {
        // No desk to walk to: sit where it stands rather than block the desk for good.
        eng::ErrorLog("monster {}: desk {} is not in the room", m_Monster->Vo()->ID(), m_Monster->ClassroomDeskType());
        m_Behaviour->GoToDesk(m_Monster->Position());
    }
    m_Behaviour->HPVisible(false);
    m_Behaviour->SetPathEndEvent([this] { OnArrived(); });
}

void XMonsterWalkState::enter() {
    if (!m_Behaviour) return;
    m_Behaviour->RefreshPath();
    m_Behaviour->PathCanMove(true);
}

void XMonsterWalkState::update(float) {
    if (m_Behaviour) m_Behaviour->WalkDirection();
}

void XMonsterWalkState::exite() {
    if (m_Behaviour) m_Behaviour->PathCanMove(false);
}

void XMonsterWalkState::OnArrived() {
    if (m_Fsm && m_Fsm->CurStateID() == ID) m_Fsm->ChangeState(XMonsterSitState::ID);
}
