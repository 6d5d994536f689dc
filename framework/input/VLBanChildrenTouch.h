// Makes a UI branch untouchable while banned: as a canvas raycast filter it refuses every point,
// so the element and everything below it cannot be hit. Component; main thread only.
#pragma once
#include "engine/ui/Graphic.h"

class VLBanChildrenTouch : public eng::Component, public eng::ICanvasRaycastFilter {
public:
    bool IsBan() const { return m_IsBan; }
    void SetIsBan(bool ban) { m_IsBan = ban; }
    bool IsRaycastLocationValid(eng::Vec2, eng::Camera*) override { return !m_IsBan; }

private:
    bool m_IsBan = false;
};
