/*
 * Gives each added skill its owner and, at a given moment, runs those whose row's ExeType matches.
 */
#include "game/room/buff/XSkillSystem.h"

#include "game/config/XSkillVo.h"
#include "game/room/buff/XSkill.h"

// The reserve is a capacity hint, not a limit.
XSkillSystem::XSkillSystem(IXSkillOwner* monster) : m_Monster(monster) { m_Skills.reserve(1); }

XSkillSystem::~XSkillSystem() {
    // A skill still running must not leave a per-frame check behind.
    for (auto& skill : m_Skills) skill->Destroy();
}

void XSkillSystem::AddSkill(std::unique_ptr<XSkill> skill) {
    if (!skill) return;
    skill->Monster(m_Monster);
    m_Skills.push_back(std::move(skill));
}

void XSkillSystem::UseSkill(XMonsterSkillType type) {
    for (auto& skill : m_Skills) {
        // A skill without a row, as after XSkill::Destroy, is passed over.
        const XSkillVo* vo = skill->SkillVo();
        if (vo && vo->ExeType() == static_cast<int32_t>(type)) skill->Execute();
    }
}
