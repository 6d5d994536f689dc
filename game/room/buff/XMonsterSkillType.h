// When a monster's skill runs: when the monster first sits down, or when it leaves its desk.
#pragma once

#include <cstdint>

enum class XMonsterSkillType : int32_t { SitExe = 0, LiveExe = 1 };
