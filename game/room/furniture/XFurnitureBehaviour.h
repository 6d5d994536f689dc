// The component on every furniture piece's scene object: it reaches the piece's upgrade marker and
// tap target (either may be absent, and the calls then do nothing). Added by the furniture
// figure decorator; the piece's logic (XFurniture) drives it. Main thread only.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class XFurnitureUpgrade;
class XObjectTouchHandle;

class XFurnitureBehaviour : public eng::Component {
public:
    void SetUp(XFurnitureUpgrade* upgrade, XObjectTouchHandle* touch);
    void FurnitureUpgradeVisible(bool visible);
    void TouchActive(bool active);
    void SetClickEvent(std::function<void()> action);

    XFurnitureUpgrade* FurnitureUpgrade() const { return m_FurnitureUpgrade.Get(); }
    XObjectTouchHandle* ObjectTouchHandle() const { return m_ObjectTouchHandle.Get(); }

private:
    eng::Ref<XFurnitureUpgrade> m_FurnitureUpgrade;
    eng::Ref<XObjectTouchHandle> m_ObjectTouchHandle;
};
