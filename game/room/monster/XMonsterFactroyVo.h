// What the monster factory needs to make one monster: its row, the classroom desk it belongs to
// and the state it starts in (seated from the save, or walking in from the door). Plain value.
#pragma once

#include <cstdint>

class XMonsterVo;

struct XMonsterFactroyVo {
    const XMonsterVo* MonsterVo = nullptr;
    int32_t ClassroomDeskType = 0;
    int32_t FsmState = 0; // XMonsterSitState::ID or XMonsterWalkState::ID
};
