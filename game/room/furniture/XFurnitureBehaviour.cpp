/*
 * Forwards the furniture logic's calls to the marker and the tap target, fetching each through its
 * Ref and checking it for null on every call.
 */
#include "game/room/furniture/XFurnitureBehaviour.h"

#include "game/room/XObjectTouchHandle.h"
#include "game/room/furniture/XFurnitureUpgrade.h"

void XFurnitureBehaviour::SetUp(XFurnitureUpgrade* upgrade, XObjectTouchHandle* touch) {
    m_FurnitureUpgrade = upgrade;
    m_ObjectTouchHandle = touch;
}

void XFurnitureBehaviour::FurnitureUpgradeVisible(bool visible) {
    XFurnitureUpgrade* marker = m_FurnitureUpgrade.Get();
    if (!marker) return;
    if (visible)
        marker->Show();
    else
        marker->Hide();
}

void XFurnitureBehaviour::TouchActive(bool active) {
    if (XObjectTouchHandle* touch = m_ObjectTouchHandle.Get()) touch->SetRaycastTarget(active);
}

void XFurnitureBehaviour::SetClickEvent(std::function<void()> action) {
    // Assigned, not added, so a new action takes the place of the previous one; without a tap
    // target it is dropped.
    if (XObjectTouchHandle* touch = m_ObjectTouchHandle.Get()) touch->ClickEvent = std::move(action);
}
