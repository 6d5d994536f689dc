#include "game/room/monster/XMonsterFactroy.h"

#include <stdexcept>

void XMonsterFactroy::Init() {}
XMonster* XMonsterFactroy::CreateSitMonster(int32_t, int32_t) { throw std::logic_error("XMonsterFactroy: not yet"); }
XMonster* XMonsterFactroy::CreateSitMonster(const XMonsterVo*, int32_t) { throw std::logic_error("XMonsterFactroy: not yet"); }
XMonster* XMonsterFactroy::CreateWalkMonster(int32_t, int32_t) { throw std::logic_error("XMonsterFactroy: not yet"); }
XMonster* XMonsterFactroy::CreateMonster(const XMonsterFactroyVo&) { throw std::logic_error("XMonsterFactroy: not yet"); }
