// What a classroom desk is doing for the monster spawner: free, reserved for a monster about to
// be created, awaited by a walking monster, or taken by a seated one. Plain enumeration.
#pragma once

#include <cstdint>

enum class XFurnitureDeskState : int32_t { Null = 0, Create = 1, Moving = 2, Sit = 3 };
