/*
 * Shows and hides the marker and bobs it around a remembered height. Awake stores that height,
 * Show starts an endless tween from it, and Hide stops the tween and restores it.
 */
#include "game/room/furniture/XFurnitureUpgrade.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void XFurnitureUpgrade::Awake() {
    m_BaseY = GetTransform()->GetLocalPosition().y;
    m_HasBase = true;
}

void XFurnitureUpgrade::Show() {
    eng::GameObject* go = GetGameObject();
    // Show can be called before Awake has run, and the height must be read before the first bob
    // shifts it.
    if (!m_HasBase) Awake();
    // A repeated call leaves a running bob alone, so the marker does not jump back to its lowest
    // point.
    if (go->IsActiveSelf() && m_Bob && m_Bob->IsActive()) return;
    go->SetActive(true);
    auto* tf = GetTransform();
    eng::Vec3 p = tf->GetLocalPosition();
    p.y = m_BaseY;
    tf->SetLocalPosition(p);
    if (m_Bob) m_Bob->Kill();
    // The marker rises 0.08 in 0.45 seconds and sinks back in the same time: from a base of 1.20
    // to 1.28 and back in 0.9 seconds.
    auto bob = eng::Tweens::LocalMoveY(tf, m_BaseY + BOB_HEIGHT, BOB_TIME);
    bob->SetEase(eng::Ease::InOutSine).SetLoops(-1, eng::LoopType::Yoyo);
    m_Bob = bob;
}

void XFurnitureUpgrade::Hide() {
    if (m_Bob) {
        m_Bob->Kill();
        m_Bob.reset();
    }
    // Without a stored height m_BaseY is still 0, and writing it would move the marker.
    if (m_HasBase) {
        eng::Vec3 p = GetTransform()->GetLocalPosition();
        p.y = m_BaseY;
        GetTransform()->SetLocalPosition(p);
    }
    GetGameObject()->SetActive(false);
}

bool XFurnitureUpgrade::IsShown() const { return GetGameObject()->IsActiveSelf(); }

void XFurnitureUpgrade::OnDestroy() {
    if (m_Bob) m_Bob->Kill();
    m_Bob.reset();
}
