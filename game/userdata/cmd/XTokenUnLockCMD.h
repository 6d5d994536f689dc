// Unlocks a token (called directly); each monster token raises that monster's base gold by 5 %.
// Rejected requests change nothing and send nothing. Main thread only.
#pragma once

#include <cstdint>

#include "framework/core/VLArgs.h"

class XTokenVo;

class XTokenUnLockCMD {
public:
    static void Execute(const VLArgs& args);
    static void Execute(const XTokenVo* tokenVo);
};
