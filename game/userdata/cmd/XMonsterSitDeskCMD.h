// UD_MonsterSitDesk: seats a monster at a classroom desk and starts its computing record.
// Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XMonsterSitDeskCMD {
public:
    static void Execute(const VLArgs& args);
};
