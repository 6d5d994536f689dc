/*
 * Shows the renovation screen, pauses arrivals and applies a reduced camera mask. The mask is
 * computed in active, so that must run before enter for the layer to be hidden.
 */
#include "game/room/state/XRoomRenovateState.h"

#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "framework/event/VLEventManager.h"
#include "framework/ui/VLUIEvent.h"
#include "game/room/XGameManager.h"
#include "game/room/spawn/XSpawnMonster.h"
#include "game/ui/XUIDefine.h"

void XRoomRenovateState::active() { m_CameraMask = ~eng::Layers::MaskOf("RenovateHide"); }

void XRoomRenovateState::enter() {
    if (VLEventManager::Exists())
        VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIShow, VLArgs::Of(XUIDefine::RoomRenovateUI));
    if (XSpawnMonster* spawner = XGameManager::SP()->SpawnMonster()) spawner->Pause();
    if (eng::Camera* cam = eng::Camera::Main()) cam->SetCullingMask(m_CameraMask);
}

// Only the screen is undone here; XRoomNormalState::enter resumes the spawner and resets the mask.
void XRoomRenovateState::exite() {
    if (VLEventManager::Exists())
        VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIHide, VLArgs::Of(XUIDefine::RoomRenovateUI));
}
