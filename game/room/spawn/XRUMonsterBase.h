// Base of the arrival filters: the monster row under test is set before each Execute. The base
// passes nothing. Main thread only.
#pragma once

#include "game/room/spawn/IFilter.h"

class XMonsterVo;

class XRUMonsterBase : public IFilter {
public:
    bool Execute() override { return false; }
    const XMonsterVo* MonsterVo = nullptr;
};
