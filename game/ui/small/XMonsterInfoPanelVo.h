// The show argument of the monster info (screen 50005): the monster's row, whether the player
// has met it, which of its tokens the player owns, and the texts worked out on show (gold with
// the tokens' bonus, liked textbook, talent). Plain data; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>

class XMonsterVo;

class XMonsterInfoPanelVo {
public:
    // The monster of the monster table, or else of the collection-only table; the player's
    // ownership and tokens from the main record. Null (logged) for an id neither table has.
    static std::shared_ptr<XMonsterInfoPanelVo> Create(int32_t id);

    const XMonsterVo* MonsterVo = nullptr;
    int64_t Gold = 0;
    std::string Like;
    std::string Talent;
    bool Own = false;
    std::set<int32_t> tokens;
};
