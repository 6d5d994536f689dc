// Makes monster skills by skill id: looks the row up in the skill table and calls the creator
// registered for the row's skill class (1, 4, 5, 6: XSkill; 2, 3: MeiLiSkill). Init runs once at
// launch, before the tables load. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class XSkill;
class XSkillVo;

class XSkillFactroy {
public:
    using Creator = std::function<std::unique_ptr<XSkill>(const XSkillVo*)>;

    static void Init();
    static void Register(int32_t factroyID, Creator creator);
    static void Clear();
    // None for an id of 0 or below. A positive id the table lacks, or a row whose class has no
    // creator, throws std::invalid_argument (it ends the monster's creation).
    static std::unique_ptr<XSkill> Create(int32_t skillID);

private:
    static std::map<int32_t, Creator>& Creators();
};
