#include "game/room/XGameBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/path/GridGraph.h"
#include "game/room/XGameManager.h"
#include "game/room/furniture/XFurnitureTag.h"

void XGameBehaviour::SetUp(std::vector<XFurnitureTag*> furnitures, eng::GameObject* door,
                           std::shared_ptr<eng::GridGraph> graph) {
    m_Furnitures = std::move(furnitures);
    m_ClassroomDoor = door;
    m_PathGraph = std::move(graph);
}

XFurnitureTag* XGameBehaviour::GetFurnitureTag(int type) const {
    for (auto it = m_Furnitures.rbegin(); it != m_Furnitures.rend(); ++it) {
        if (*it && (*it)->FurnitureType() == type) return *it;
    }
    return nullptr;
}

eng::Transform* XGameBehaviour::GetFurnitureTransform(int type) const {
    XFurnitureTag* tag = GetFurnitureTag(type);
    return tag ? tag->GetGameObject()->GetTransform() : nullptr;
}

eng::Vec3 XGameBehaviour::ClassroomDoorPoint() const {
    return m_ClassroomDoor ? m_ClassroomDoor->GetTransform()->GetPosition() : eng::Vec3{};
}

void XGameBehaviour::RefreshPathGraph() {
    if (m_PathGraph) m_PathGraph->Scan();
}

void XGameBehaviour::Start() { XGameManager::SP()->Start(this); }
