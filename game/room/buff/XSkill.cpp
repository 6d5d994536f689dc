/*
 * Gives the row's buff to the owner's buff system and takes it back by the same id. Without a
 * positive buff id, an owner or a buff system, both do nothing.
 */
#include "game/room/buff/XSkill.h"

#include "game/config/XSkillVo.h"
#include "game/room/buff/IXSkillOwner.h"
#include "game/room/buff/XBuffSystem.h"

int XSkill::BuffID() const { return m_SkillVo ? m_SkillVo->BuffID() : 0; }

// Leaves a buff already given in place; afterwards Execute and UnExecute have no effect.
void XSkill::Destroy() {
    m_Monster = nullptr;
    m_SkillVo = nullptr;
}

void XSkill::Execute() {
    if (BuffID() <= 0 || !m_Monster) return;
    if (XBuffSystem* buffs = m_Monster->GetBuffSystem()) buffs->AddBuff(BuffID());
}

void XSkill::UnExecute() {
    if (BuffID() <= 0 || !m_Monster) return;
    if (XBuffSystem* buffs = m_Monster->GetBuffSystem()) buffs->RemoveBuff(BuffID());
}
