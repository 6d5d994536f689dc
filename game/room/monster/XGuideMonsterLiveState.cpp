#include "game/room/monster/XGuideMonsterLiveState.h"

#include "game/event/XEventManager.h"
#include "game/room/furniture/XClassroomDesk.h"
#include "game/room/monster/XMonster.h"
#include "game/room/monster/XMonsterBehaviour.h"

void XGuideMonsterLiveState::start() {
    if (!m_Monster) return;
    WalkToDoor();
    if (XClassroomDesk* desk = m_Monster->ClassroomDesk()) desk->MosterLive();
    // No command: the tutorial's monster has no seat record; the room frees the desk on this.
    XEventManager::SendEvent(XEvent::CB_MonsterLiveDesk, VLArgs::Of(m_Monster->ClassroomDeskType(), LIVE_GOLD));
}

void XGuideMonsterLiveState::enter() { XMonsterLiveState::enter(); }
