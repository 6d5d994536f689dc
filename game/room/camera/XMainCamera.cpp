/*
 * Listens for the scene change from Start to OnDestroy and turns its index into a horizontal
 * slide. m_Move keeps the latest tween, so that a new request or the camera's end can stop it.
 */
#include "game/room/camera/XMainCamera.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/event/XEventManager.h"

void XMainCamera::Start() {
    if (!XEventManager::IsInitialised()) return;
    XEventManager::AddEvent(XEventManager::XEventHandler(this, &XMainCamera::OnChangeScene), XEvent::Room_ChangeScene);
    // Stays false when the event manager was not up in Start, so OnDestroy removes only a handler
    // that was added.
    m_Listening = true;
}

void XMainCamera::OnDestroy() {
    if (m_Listening && XEventManager::IsInitialised())
        XEventManager::RemoveEvent(XEventManager::XEventHandler(this, &XMainCamera::OnChangeScene),
                                   XEvent::Room_ChangeScene);
    m_Listening = false;
    if (m_Move) m_Move->Kill();
    m_Move.reset();
}

void XMainCamera::OnChangeScene(const VLArgs& args) { ChangeScene(args.GetInt(0)); }

void XMainCamera::ChangeScene(int sceneIndex) {
    // A new request takes over from a move still running.
    if (m_Move) m_Move->Kill();
    // The target is a fixed place, not a step from here: index 1 gives 9.6 and index 0 gives 0, so
    // a slide cut short halfway does not shift the next one.
    auto move = eng::Tweens::MoveX(GetTransform(), static_cast<float>(sceneIndex) * OFFSET_X, MOVE_TIME);
    // Captures nothing, so the callback does not depend on the camera.
    move->OnComplete([] { XEventManager::SendEvent(XEvent::Room_ChangeSceneEnd, VLArgs()); });
    m_Move = move;
}
