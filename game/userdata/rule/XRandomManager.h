// The generators of taps and token drops: monster tokens, teacher tokens and tap criticals, each
// seeded once from the OS by Init (draws are not saved). Static; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Random.h"

class XTokenVo;

class XRandomManager {
public:
    static void Init();
    // The first token whose running weight sum exceeds a draw in [0, 10000), or null.
    static const XTokenVo* MonsterTokenRandom(const std::vector<const XTokenVo*>& tokens);
    static const XTokenVo* TeacherTokenRandom(const std::vector<const XTokenVo*>& tokens);
    static const XTokenVo* TokenForDraw(const std::vector<const XTokenVo*>& tokens, int32_t r);
    static int32_t CritRate();
    // Tests fix the generators.
    static void Seed(int32_t monsterToken, int32_t teacherToken, int32_t crit);

private:
    static eng::Random& Get(int which);
};
