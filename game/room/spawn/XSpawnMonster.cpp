#include "game/room/spawn/XSpawnMonster.h"

XSpawnMonster::XSpawnMonster() { m_CacheDesks.reserve(6); }
XSpawnMonster::~XSpawnMonster() = default;
void XSpawnMonster::Spawn() {}
void XSpawnMonster::Pause() {}
void XSpawnMonster::Resume() {}
void XSpawnMonster::Clear() {}
bool XSpawnMonster::IsPaused() const { return true; }
void XSpawnMonster::Tick(float) {}
void XSpawnMonster::StartWait() {}
