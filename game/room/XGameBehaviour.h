// The room scene's component: it hands the game manager the room's scene objects (furniture
// anchors, the classroom door, the path graph) and starts the manager when the scene starts.
// Built by the room scene; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {
class GridGraph;
class Transform;
} // namespace eng
class XFurnitureTag;

class XGameBehaviour : public eng::Component {
public:
    void SetUp(std::vector<XFurnitureTag*> furnitures, eng::GameObject* door, std::shared_ptr<eng::GridGraph> graph);
    // The last anchor of that type in array order, or null.
    XFurnitureTag* GetFurnitureTag(int type) const;
    eng::Transform* GetFurnitureTransform(int type) const;
    eng::Vec3 ClassroomDoorPoint() const;
    const std::shared_ptr<eng::GridGraph>& PathGraph() const { return m_PathGraph; }
    void RefreshPathGraph();

protected:
    void Start() override;

private:
    std::vector<XFurnitureTag*> m_Furnitures;
    eng::GameObject* m_ClassroomDoor = nullptr;
    std::shared_ptr<eng::GridGraph> m_PathGraph;
};
