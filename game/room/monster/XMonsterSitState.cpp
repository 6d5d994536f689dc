/*
 * Runs the seated stay: start takes the seat and then uses the sitting skills, enter and exite
 * attach and detach the tap handler, and update passes the elapsed time to UpdateHP.
 */
#include "game/room/monster/XMonsterSitState.h"

#include "game/room/buff/XSkillSystem.h"
#include "game/room/monster/XMonster.h"
#include "game/room/monster/XMonsterBehaviour.h"

void XMonsterSitState::active() { m_Monster = GetFSMData<XMonster>(); }

void XMonsterSitState::start() {
    if (!m_Monster) return;
    m_Monster->SitDesk();
    if (XSkillSystem* skills = m_Monster->SkillSystem()) skills->UseSkill(XMonsterSkillType::SitExe);
    if (XMonsterBehaviour* b = m_Monster->MonsterBehaviour()) b->SitDirection();
}

void XMonsterSitState::enter() {
    if (!m_Monster) return;
    XMonsterBehaviour* b = m_Monster->MonsterBehaviour();
    if (!b) return;
    b->HPVisible(true);
    // The tap handler may outlive the monster within a frame (the figure goes at the destroy pass).
    b->SetClickEvent([monster = m_Monster] {
        if (XMonster* m = monster.Get()) m->TouchMonster();
    });
}

void XMonsterSitState::update(float dlt) {
    if (m_Monster) m_Monster->UpdateHP(dlt);
}

void XMonsterSitState::exite() {
    if (!m_Monster) return;
    // Only taps end here. The bar stays visible until another state hides it, as XMonsterLiveState
    // does.
    if (XMonsterBehaviour* b = m_Monster->MonsterBehaviour()) b->SetClickEvent(nullptr);
}
