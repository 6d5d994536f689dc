// The teacher lottery tables built from the saved pass values: one heap per rarity level. Built
// when the random-state record is loaded and kept until the next build. Main thread only.
#pragma once

#include <cstdint>
#include <map>

#include "game/userdata/rule/XRandomHelp.h"

class XRandomTeacherPo;

class XTeacherRandomConstData {
public:
    static void Build(const XRandomTeacherPo& po);
    // The next teacher of the level; a level without teachers falls back to the nearest lower
    // level that has some; -1 when no level has any.
    static int32_t LotteryTeacherID(int32_t level);
    static const std::map<int32_t, XRandomHelp>& Levels();
    static void Reset();
};
