// A monster's skill: gives the skill row's buff to its owner when executed and takes it back when
// undone. Owned by the owner's XSkillSystem; it refers to its owner without owning it.
// Main thread only.
#pragma once

#include <memory>

class IXSkillOwner;
class XSkillVo;

class XSkill {
public:
    explicit XSkill(const XSkillVo* vo) : m_SkillVo(vo) {}
    virtual ~XSkill() = default;
    XSkill(const XSkill&) = delete;
    XSkill& operator=(const XSkill&) = delete;

    static std::unique_ptr<XSkill> Create(const XSkillVo* vo) { return std::make_unique<XSkill>(vo); }

    virtual void Destroy();
    virtual void Execute();
    virtual void UnExecute();

    IXSkillOwner* Monster() const { return m_Monster; }
    void Monster(IXSkillOwner* monster) { m_Monster = monster; }
    const XSkillVo* SkillVo() const { return m_SkillVo; }

protected:
    int BuffID() const;

    IXSkillOwner* m_Monster = nullptr;
    const XSkillVo* m_SkillVo;
};
