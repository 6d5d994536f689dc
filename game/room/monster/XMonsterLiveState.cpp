/*
 * Takes a monster out of the room. The one-off work of leaving is done in start, while enter and
 * exite switch movement on and off and update turns the figure along its path. All of them do
 * nothing without the monster that active fetches.
 */
#include "game/room/monster/XMonsterLiveState.h"

#include "game/config/XMonsterVo.h"
#include "game/event/XEventManager.h"
#include "game/room/XGameManager.h"
#include "game/room/buff/XSkillSystem.h"
#include "game/room/furniture/XClassroomDesk.h"
#include "game/room/monster/XMonster.h"
#include "game/room/monster/XMonsterBehaviour.h"
#include "game/room/monster/XRoomCharacterMgr.h"

void XMonsterLiveState::active() { m_Monster = GetFSMData<XMonster>(); }

void XMonsterLiveState::start() {
    if (!m_Monster) return;
    if (XSkillSystem* skills = m_Monster->SkillSystem()) skills->UseSkill(XMonsterSkillType::LiveExe);
    if (XClassroomDesk* desk = m_Monster->ClassroomDesk()) desk->MosterLive();
    WalkToDoor();
    // Leaving skills may have changed the attributes the payout reads.
    m_Monster->SyncGoldAttr();
    XEventManager::SendEvent(XEvent::UD_MonsterLiveDesk,
                             VLArgs::Of(m_Monster->Vo()->ID(), m_Monster->ClassroomDeskType()));
    // Closes the bracket opened by SyncGoldAttr, so the event has to stay between the two calls.
    m_Monster->SyncGoldAttrBack();
}

void XMonsterLiveState::WalkToDoor() {
    XMonsterBehaviour* b = m_Monster->MonsterBehaviour();
    if (!b) return;
    b->HPVisible(false);
    b->SetClickEvent(nullptr);
    const eng::Vec3 door = XGameManager::SP()->ClassroomDoorPosition();
    b->LiveClassroom(door);
    XMonster* monster = m_Monster;
    // Captures the monster and not this state. Remove only parks the monster for later deletion,
    // so the callback does not free its own owner while running.
    b->SetPathEndEvent([monster] {
        XRoomCharacterMgr* characters = XGameManager::Exists() ? XGameManager::SP()->RoomCharacterMgr() : nullptr;
        if (characters) characters->Remove(monster);
        else monster->Destroy();
    });
}

void XMonsterLiveState::enter() {
    if (!m_Monster) return;
    if (XMonsterBehaviour* b = m_Monster->MonsterBehaviour()) {
        // The path is searched again on each entry, before movement is allowed.
        b->RefreshPath();
        b->PathCanMove(true);
    }
}

void XMonsterLiveState::update(float) {
    if (!m_Monster) return;
    if (XMonsterBehaviour* b = m_Monster->MonsterBehaviour()) b->WalkDirection();
}

void XMonsterLiveState::exite() {
    if (!m_Monster) return;
    if (XMonsterBehaviour* b = m_Monster->MonsterBehaviour()) b->PathCanMove(false);
}
