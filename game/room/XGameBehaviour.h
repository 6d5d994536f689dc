// The room scene's component: it hands the game manager the room's scene objects (furniture
// anchors, the classroom door, the path graph, the teacher figure of an education) and starts
// the manager when the scene starts. It also hosts the room's one-frame waits (its routine host
// dies with the scene). Built by the room scene; main thread only.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"

namespace eng {
class GameObject;
class GridGraph;
class RoutineHost;
class Transform;
} // namespace eng
class XFurnitureTag;

class XGameBehaviour : public eng::Component {
public:
    void SetUp(std::vector<XFurnitureTag*> furnitures, eng::GameObject* door, std::shared_ptr<eng::GridGraph> graph,
               eng::GameObject* teacher = nullptr);
    // The last anchor of that type in array order, or null.
    XFurnitureTag* GetFurnitureTag(int type) const;
    eng::Transform* GetFurnitureTransform(int type) const;
    eng::Vec3 ClassroomDoorPoint() const;
    const std::shared_ptr<eng::GridGraph>& PathGraph() const { return m_PathGraph; }
    // Rescans the whole graph one frame later; requests while one is pending are merged.
    void RefreshPathGraph();
    bool IsScanPending() const { return m_IsScanPending; }
    int ScanCount() const { return m_ScanCount; }
    void SetTeacher(bool active);
    eng::GameObject* Teacher() const { return m_Teacher.Get(); }
    // Runs a routine on the room's host (created on first use).
    void StartRoomRoutine(eng::Routine routine);

protected:
    void Start() override;

private:
    eng::Routine ScanNextFrame();

    eng::Ref<eng::GameObject> m_Teacher;
    std::shared_ptr<eng::GridGraph> m_PathGraph;
    eng::Ref<eng::GameObject> m_ClassroomDoor;
    std::vector<XFurnitureTag*> m_Furnitures;
    bool m_IsScanPending = false;
    int m_ScanCount = 0;
};
