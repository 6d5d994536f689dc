// UD_MonsterLiveDesk: a monster leaves its desk, paying its time gold into the desk and perhaps dropping a token; also
// called directly by the offline settlement. Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XMonsterVo;
class XTokenVo;

class XMonsterLiveDeskCMD {
public:
    static void Execute(const VLArgs& args);
    static void Execute(int32_t monsterID, int32_t classroomDeskType);
    // A token of the monster the player does not own yet, drawn by weight, or null.
    static const XTokenVo* RandomTokenVo(const XMonsterVo& monsterVo);
};
