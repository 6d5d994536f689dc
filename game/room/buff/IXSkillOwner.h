// What skills need of the monster that owns or receives them: its buff system and the state its
// machine is in. Carries a life token so that skills holding other monsters (a classroom-wide
// skill tracks every seated monster) see them as gone once they are destroyed. Main thread.
#pragma once

#include <memory>

#include "engine/core/Ref.h"

class XBuffSystem;

class IXSkillOwner {
public:
    IXSkillOwner() : m_SkillLife(std::make_shared<eng::LifeToken>()) {}
    virtual ~IXSkillOwner() { m_SkillLife->alive = false; }
    IXSkillOwner(const IXSkillOwner&) = delete;
    IXSkillOwner& operator=(const IXSkillOwner&) = delete;

    // Null once the monster's buff system has been destroyed.
    virtual XBuffSystem* GetBuffSystem() = 0;
    // The id of the current state of the monster's machine (-1 for none).
    virtual int CurStateID() const = 0;

    const std::shared_ptr<eng::LifeToken>& LifeTokenOf() const { return m_SkillLife; }

private:
    std::shared_ptr<eng::LifeToken> m_SkillLife;
};
