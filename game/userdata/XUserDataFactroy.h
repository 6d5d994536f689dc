// The records a new player starts with. Drawn values (market materials, first tasks, teacher
// weights) come from the economy rules through XUserDataHooks; nothing drawn is fixed here.
// Main thread only.
#pragma once

#include <memory>

#include "engine/core/Random.h"
#include "game/userdata/XMainPo.h"
#include "game/userdata/XRandomPo.h"
#include "game/userdata/XRoomPo.h"
#include "game/userdata/XTaskPo.h"

class XUserDataFactroy {
public:
    static constexpr int MARKET_SLOT_NUM = 2;
    static constexpr int FURNITURE_NUM = 29;
    // The room's furniture slot types; the default piece of each has the id type * 1000.
    static const int32_t FURNITURE_SLOT_TYPES[FURNITURE_NUM];

    static std::shared_ptr<XMainPo> CreateXMainPo();
    static std::shared_ptr<XRoomPo> CreateXRoomPo();
    static std::shared_ptr<XTaskPo> CreateXTaskPo();
    static std::shared_ptr<XRandomPo> CreateXRandomPo();
    // As above with a given seed (tests and the random record's rebuild).
    static std::shared_ptr<XRandomPo> CreateXRandomPo(int32_t randomSeed);

    // The start (00:00:00) of the game day holding the given game time.
    static int64_t DayStart(int64_t gameTime);
};

class XRandomBuilder {
public:
    static std::shared_ptr<XRandomTeacherWeightPo> CreateRandomTeacherWeightPo(int32_t teacherID, double weight);
};
