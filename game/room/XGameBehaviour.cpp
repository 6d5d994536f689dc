/*
 * Holds the room's scene objects for the game manager and answers lookups on them. SetUp has to
 * run before the scene starts, because Start passes this component to the manager. Graph rescans
 * go through a routine that waits one frame, with m_IsScanPending joining the requests made
 * meanwhile.
 */
#include "game/room/XGameBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/RoutineHost.h"
#include "engine/path/GridGraph.h"
#include "game/room/XGameManager.h"
#include "game/room/furniture/XFurnitureTag.h"

void XGameBehaviour::SetUp(std::vector<XFurnitureTag*> furnitures, eng::GameObject* door,
                           std::shared_ptr<eng::GridGraph> graph, eng::GameObject* teacher) {
    // The tags are plain pointers that this component does not own; the door and the teacher are
    // held as references that are tested on use.
    m_Furnitures = std::move(furnitures);
    m_ClassroomDoor = door;
    m_PathGraph = std::move(graph);
    m_Teacher = teacher;
}

XFurnitureTag* XGameBehaviour::GetFurnitureTag(int type) const {
    // Searching from the back lets a later anchor win: with types 3, 5, 3, asking for 3 returns
    // the third entry. Null entries are skipped.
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
    eng::GameObject* door = m_ClassroomDoor.Get();
    // Without a door the result is a default Vec3, not an error.
    return door ? door->GetTransform()->GetPosition() : eng::Vec3{};
}

void XGameBehaviour::StartRoomRoutine(eng::Routine routine) {
    auto* host = GetGameObject()->GetComponent<eng::RoutineHost>();
    if (!host) host = GetGameObject()->AddComponent<eng::RoutineHost>();
    host->StartRoutine(std::move(routine));
}

void XGameBehaviour::RefreshPathGraph() {
    if (m_IsScanPending) return;
    // Set before the routine starts, so three calls in one frame lead to a single scan.
    m_IsScanPending = true;
    StartRoomRoutine(ScanNextFrame());
}

eng::Routine XGameBehaviour::ScanNextFrame() {
    co_await eng::WaitFrame{};
    if (m_PathGraph) {
        m_PathGraph->Scan();
        ++m_ScanCount;
    }
    // Cleared even when there is no graph, as otherwise every later request would be ignored.
    m_IsScanPending = false;
}

void XGameBehaviour::SetTeacher(bool active) {
    if (eng::GameObject* t = m_Teacher.Get()) t->SetActive(active);
}

void XGameBehaviour::Start() { XGameManager::SP()->Start(this); }
