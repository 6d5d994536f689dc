// The skills of one monster, run by the monster's states: SitExe skills when its sitting state
// starts, LiveExe skills when its leaving state starts. Owns the skills. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "game/room/buff/XMonsterSkillType.h"

class IXSkillOwner;
class XSkill;

class XSkillSystem {
public:
    explicit XSkillSystem(IXSkillOwner* monster);
    ~XSkillSystem();
    XSkillSystem(const XSkillSystem&) = delete;
    XSkillSystem& operator=(const XSkillSystem&) = delete;

    // None is ignored; the skill's owner becomes this system's monster.
    void AddSkill(std::unique_ptr<XSkill> skill);
    // Executes, in list order, every skill whose row runs at this moment.
    void UseSkill(XMonsterSkillType type);

    IXSkillOwner* Monster() const { return m_Monster; }
    const std::vector<std::unique_ptr<XSkill>>& Skills() const { return m_Skills; }

private:
    IXSkillOwner* m_Monster;
    std::vector<std::unique_ptr<XSkill>> m_Skills;
};
