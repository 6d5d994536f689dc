#include "game/userdata/rule/XRandomManager.h"

#include <array>
#include <optional>

#include "game/config/XTokenVo.h"
#include "game/userdata/rule/XCalculateMonsterGold.h"

namespace {
std::array<std::optional<eng::Random>, 3> g_Random;
} // namespace

eng::Random& XRandomManager::Get(int which) {
    auto& r = g_Random[static_cast<size_t>(which)];
    if (!r) r.emplace(eng::Random::CryptoSeed());
    return *r;
}

void XRandomManager::Init() {
    for (auto& r : g_Random) r.emplace(eng::Random::CryptoSeed());
}

void XRandomManager::Seed(int32_t monsterToken, int32_t teacherToken, int32_t crit) {
    g_Random[0].emplace(monsterToken);
    g_Random[1].emplace(teacherToken);
    g_Random[2].emplace(crit);
}

const XTokenVo* XRandomManager::TokenForDraw(const std::vector<const XTokenVo*>& tokens, int32_t r) {
    std::vector<int32_t> weights;
    for (const XTokenVo* t : tokens) weights.push_back(t ? t->Weight() : 0);
    int i = XCalculateMonsterGold::TokenPick(weights, r);
    return i < 0 ? nullptr : tokens[static_cast<size_t>(i)];
}

const XTokenVo* XRandomManager::MonsterTokenRandom(const std::vector<const XTokenVo*>& tokens) {
    return TokenForDraw(tokens, Get(0).Range(0, 10000));
}

const XTokenVo* XRandomManager::TeacherTokenRandom(const std::vector<const XTokenVo*>& tokens) {
    return TokenForDraw(tokens, Get(1).Range(0, 10000));
}

int32_t XRandomManager::CritRate() { return Get(2).Range(0, 10000); }
