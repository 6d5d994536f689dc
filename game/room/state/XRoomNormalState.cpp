#include "game/room/state/XRoomNormalState.h"

#include "engine/render/Camera.h"
#include "game/room/XGameManager.h"

void XRoomNormalState::enter() {
    // SPAWN-LINK: the monster spawner spawns, then resumes, once the spawn module is merged.
    if (eng::Camera* cam = eng::Camera::Main()) cam->SetCullingMask(0xFFFFFFFFu);
}
