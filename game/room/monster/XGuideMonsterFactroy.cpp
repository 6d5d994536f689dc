/*
 * Assembles the tutorial's monster for its fixed desk and returns a pointer the caller does not
 * own. The order matters: state machine, skill system, door position and desk are set while the
 * factory still owns the monster, then the character manager takes it over, and Init runs last on
 * the finished object.
 */
#include "game/room/monster/XGuideMonsterFactroy.h"

#include <memory>
#include <stdexcept>

#include "game/room/XGameManager.h"
#include "game/room/buff/XSkillSystem.h"
#include "game/room/furniture/XClassroomDeskMgr.h"
#include "game/room/monster/XGuideMonster.h"
#include "game/room/monster/XGuideMonsterLiveState.h"
#include "game/room/monster/XMonsterRenovateState.h"
#include "game/room/monster/XMonsterSitState.h"
#include "game/room/monster/XMonsterWalkState.h"
#include "game/room/monster/XRoomCharacterMgr.h"

XGuideMonster* XGuideMonsterFactroy::CreateMonster(const XMonsterVo* vo) {
    if (!vo) throw std::invalid_argument("XGuideMonsterFactroy: no monster row");
    XGameManager* gm = XGameManager::SP();
    XRoomCharacterMgr* characters = gm->RoomCharacterMgr();
    XClassroomDeskMgr* desks = gm->ClassroomDeskMgr();
    // Both managers are checked before anything is built, so this failure leaves the room
    // unchanged.
    if (!characters || !desks) throw std::logic_error("XGuideMonsterFactroy: the game manager has no room yet");
    constexpr int32_t desk = XGuideMonster::GUIDE_DESK;

    auto monster = std::make_unique<XGuideMonster>(vo);
    auto fsm = std::make_unique<XFSM>(XMonsterWalkState::ID);
    fsm->RegisterState<XMonsterSitState>();
    fsm->RegisterState<XMonsterWalkState>();
    // The guide's own live state is registered here beside the shared sit, walk and renovate
    // states.
    fsm->RegisterState<XGuideMonsterLiveState>();
    fsm->RegisterState<XMonsterRenovateState>();
    fsm->SetFsmData(static_cast<XMonster*>(monster.get()));
    monster->FSM(std::move(fsm));
    monster->SkillSystem(std::make_unique<XSkillSystem>(monster.get()));
    monster->SetTransform(gm->ClassroomDoorPosition());
    desks->ChangeClassroomDeskState(desk, XFurnitureDeskState::Moving);
    monster->ClassroomDesk(gm->GetClassroomDesk(desk));
    monster->ClassroomDeskType(desk);
    // Ownership passes to the character manager here; the cast holds because the object added was
    // created above as an XGuideMonster.
    auto* raw = static_cast<XGuideMonster*>(characters->Add(std::move(monster)));
    characters->SetDeskMonster(desk, raw);
    // Init waits until the monster is also registered as the desk's occupant, so code it triggers
    // can look it up there.
    raw->Init();
    return raw;
}
