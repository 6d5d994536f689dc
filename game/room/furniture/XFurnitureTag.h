// The anchor of one furniture slot in the room scene: every piece of that furniture type stands
// at this object's position and rotation. Set up by the room scene builder; main thread only.
#pragma once

#include "engine/core/Component.h"

class XFurnitureTag : public eng::Component {
public:
    explicit XFurnitureTag(int furnitureType = 0) : m_FurnitureType(furnitureType) {}
    int FurnitureType() const { return m_FurnitureType; }

private:
    int m_FurnitureType;
};
