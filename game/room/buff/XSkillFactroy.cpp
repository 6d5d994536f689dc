/*
 * Goes from skill id to row, from the row's class id to a creator, and hands the row to that
 * creator. The creators sit in one map that Init fills, so Init must come before the first Create
 * with a positive id.
 */
#include "game/room/buff/XSkillFactroy.h"

#include <stdexcept>
#include <string>

#include "game/config/XSkillVo.h"
#include "game/config/XSkillVoCfgMgr.h"
#include "game/room/buff/MeiLiSkill.h"
#include "game/room/buff/XSkill.h"

std::map<int32_t, XSkillFactroy::Creator>& XSkillFactroy::Creators() {
    static std::map<int32_t, Creator> creators;
    return creators;
}

void XSkillFactroy::Init() {
    // The keys are class ids taken from the rows, not skill ids.
    Register(1, &XSkill::Create);
    Register(2, &MeiLiSkill::Create);
    Register(3, &MeiLiSkill::Create);
    Register(4, &XSkill::Create);
    Register(5, &XSkill::Create);
    Register(6, &XSkill::Create);
}

void XSkillFactroy::Register(int32_t factroyID, Creator creator) { Creators()[factroyID] = std::move(creator); }

void XSkillFactroy::Clear() { Creators().clear(); }

std::unique_ptr<XSkill> XSkillFactroy::Create(int32_t skillID) {
    // An id of 0 or below means no skill. AddSkill ignores the null, so the result can be passed
    // straight on.
    if (skillID <= 0) return nullptr;
    const XSkillVo* vo = XSkillVoCfgMgr::SP()->GetConfig(skillID);
    if (!vo)
        throw std::invalid_argument("XSkillFactroy: skill " + std::to_string(skillID) + " is not in the skill table");
    auto it = Creators().find(vo->FactroyID());
    if (it == Creators().end()) {
        throw std::invalid_argument("XSkillFactroy: skill " + std::to_string(skillID) + " has skill class " +
                                    std::to_string(vo->FactroyID()) + ", which has no creator");
    }
    // An XSkill has no owner yet and does nothing when executed until AddSkill sets one.
    return it->second(vo);
}
