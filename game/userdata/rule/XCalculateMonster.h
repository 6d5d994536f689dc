// The start-up settlement of monsters whose lesson ended while the game was closed: each leaves
// its desk, paying its time gold (computed without room attributes). Runs once before the room
// is built. Main thread only.
#pragma once

class XCalculateMonster {
public:
    static void Execute();
};
