/*
 * Assembles a monster from its table row, its desk and its starting state, and places it in the
 * room. The Create shorthands only fill in a XMonsterFactroyVo and pass it to CreateMonster, which
 * checks its arguments, builds the machine, skills and data, and then updates the desk and
 * character tables. The character manager ends up owning the monster, and callers get a plain
 * pointer.
 */
#include "game/room/monster/XMonsterFactroy.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "game/config/XMonsterVo.h"
#include "game/config/XMonsterVoCfgMgr.h"
#include "game/room/XGameManager.h"
#include "game/room/buff/MeiLiSkill.h"
#include "game/room/buff/XSkill.h"
#include "game/room/buff/XSkillFactroy.h"
#include "game/room/buff/XSkillSystem.h"
#include "game/room/furniture/XClassroomDesk.h"
#include "game/room/furniture/XClassroomDeskMgr.h"
#include "game/room/monster/XAttackDamageText.h"
#include "game/room/monster/XMonster.h"
#include "game/room/monster/XMonsterBehaviour.h"
#include "game/room/monster/XMonsterLiveState.h"
#include "game/room/monster/XMonsterRenovateState.h"
#include "game/room/monster/XMonsterSitState.h"
#include "game/room/monster/XMonsterWalkState.h"
#include "game/room/monster/XRoomCharacterMgr.h"
#include "game/userdata/rule/XMonsterCData.h"

namespace {
// Turns an id into its table row and throws when there is none, so the id-based creators fail
// before CreateMonster starts.
const XMonsterVo* RowOf(int32_t monsterID) {
    const XMonsterVo* vo = XMonsterVoCfgMgr::SP()->GetConfig(monsterID);
    if (!vo) throw std::invalid_argument("XMonsterFactroy: monster " + std::to_string(monsterID) + " is not in the monster table");
    return vo;
}

// The seats of the classroom as the classroom-wide skill reads them.
MeiLiSkill::Seats ClassroomSeats() {
    MeiLiSkill::Seats seats{};
    if (!XGameManager::Exists()) return seats;
    XClassroomDeskMgr* desks = XGameManager::SP()->ClassroomDeskMgr();
    if (!desks) return seats;
    // Seat i is desk i, so the desk list needs at least seats.size() entries; a null entry becomes
    // a seat with neither desk nor monster.
    for (size_t i = 0; i < seats.size(); ++i) {
        XClassroomDesk* desk = desks->ClassroomDesks()[i];
        seats[i].hasDesk = desk != nullptr;
        seats[i].monster = desk ? desk->Monster() : nullptr;
    }
    return seats;
}
} // namespace

void XMonsterFactroy::Init() {
    XMonsterBehaviour::InstallDecorator();
    XAttackDamageText::RegisterTemplate();
    // Hands over the function and not a result, so a call reads the desks as they stand at that
    // moment.
    MeiLiSkill::SetSeatSource(&ClassroomSeats);
}

XMonster* XMonsterFactroy::CreateSitMonster(int32_t monsterID, int32_t classroomDeskType) {
    return CreateMonster({RowOf(monsterID), classroomDeskType, XMonsterSitState::ID});
}

XMonster* XMonsterFactroy::CreateSitMonster(const XMonsterVo* vo, int32_t classroomDeskType) {
    return CreateMonster({vo, classroomDeskType, XMonsterSitState::ID});
}

XMonster* XMonsterFactroy::CreateWalkMonster(int32_t monsterID, int32_t classroomDeskType) {
    return CreateMonster({RowOf(monsterID), classroomDeskType, XMonsterWalkState::ID});
}

XMonster* XMonsterFactroy::CreateMonster(const XMonsterFactroyVo& vo) {
    if (!vo.MonsterVo) throw std::invalid_argument("XMonsterFactroy: no monster row");
    if (!XClassroomDeskMgr::IsClassroomDeskType(vo.ClassroomDeskType))
        throw std::invalid_argument("XMonsterFactroy: " + std::to_string(vo.ClassroomDeskType) + " is not a classroom desk");
    // Renovation (1) and leaving (3) are refused as starting states, though both are registered
    // below for later changes.
    if (vo.FsmState != XMonsterSitState::ID && vo.FsmState != XMonsterWalkState::ID)
        throw std::invalid_argument("XMonsterFactroy: a monster starts seated (0) or walking (2)");
    XGameManager* gm = XGameManager::SP();
    XRoomCharacterMgr* characters = gm->RoomCharacterMgr();
    XClassroomDeskMgr* desks = gm->ClassroomDeskMgr();
    if (!characters || !desks) throw std::logic_error("XMonsterFactroy: the game manager has no room yet");

    // Until they are handed on, the parts belong to local unique_ptrs, so an exception on the way
    // frees what has been built.
    auto monster = std::make_unique<XMonster>(vo.MonsterVo);
    auto fsm = std::make_unique<XFSM>(vo.FsmState);
    fsm->RegisterState<XMonsterSitState>();
    fsm->RegisterState<XMonsterWalkState>();
    fsm->RegisterState<XMonsterLiveState>();
    fsm->RegisterState<XMonsterRenovateState>();
    // The states read this back with GetFSMData<XMonster>(). The raw pointer stays valid when the
    // unique_ptr is moved later, because the monster itself does not move.
    fsm->SetFsmData(monster.get());
    monster->FSM(std::move(fsm));
    auto skills = std::make_unique<XSkillSystem>(monster.get());
    // A skill id the skill table lacks throws here, before the room tables know the monster.
    skills->AddSkill(XSkillFactroy::Create(vo.MonsterVo->SkillID()));
    monster->SkillSystem(std::move(skills));
    auto data = std::make_shared<XMonsterCData>();

    // A walker starts at the door with its desk marked Moving and its data holder not yet
    // initialised. A seated monster gets its data initialised for the desk, which is marked Sit at
    // once.
    if (vo.FsmState == XMonsterWalkState::ID) {
        monster->SetTransform(gm->ClassroomDoorPosition());
        desks->ChangeClassroomDeskState(vo.ClassroomDeskType, XFurnitureDeskState::Moving);
    } else {
        data->Init(vo.ClassroomDeskType);
        desks->ChangeClassroomDeskState(vo.ClassroomDeskType, XFurnitureDeskState::Sit);
    }
    monster->SetMonsterCData(std::move(data));
    monster->ClassroomDesk(gm->GetClassroomDesk(vo.ClassroomDeskType));
    monster->ClassroomDeskType(vo.ClassroomDeskType);
    // Ownership passes to the manager here; from now on only the raw pointer may be used.
    XMonster* raw = characters->Add(std::move(monster));
    // For desk 10103 this fills slot 2 of the desk table, replacing whatever pointer was there.
    characters->SetDeskMonster(vo.ClassroomDeskType, raw);
    // Comes last, so that Init finds the skills, data, desk and room tables already in place.
    raw->Init();
    return raw;
}
