// The arrival level of a monster row (its spawnLevel column): A is the commonest. Constants only.
#pragma once

enum class XMonsterSpawnLevel { A = 0, B = 1, C = 2 };
