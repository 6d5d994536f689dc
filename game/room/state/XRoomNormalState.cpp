/*
 * Queues the free desks before resuming the spawner, and restores the full camera mask that
 * renovation mode leaves reduced.
 */
#include "game/room/state/XRoomNormalState.h"

#include "engine/render/Camera.h"
#include "game/room/XGameManager.h"
#include "game/room/spawn/XSpawnMonster.h"

void XRoomNormalState::enter() {
    if (XSpawnMonster* spawner = XGameManager::SP()->SpawnMonster()) {
        spawner->Spawn();
        spawner->Resume();
    }
    if (eng::Camera* cam = eng::Camera::Main()) cam->SetCullingMask(0xFFFFFFFFu);
}
