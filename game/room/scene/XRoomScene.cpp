#include "game/room/scene/XRoomScene.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/path/GridGraph.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/room/XGameBehaviour.h"
#include "game/room/camera/XMainCamera.h"
#include "game/room/furniture/XFurnitureTag.h"
#include "game/room/scene/XFigurePrefabs.h"

namespace {
struct Slot {
    int type;
    float x, y;
};

// Anchors in world units; the camera shows 6.4 x 11.36 around each half's centre. The floor line is
// y = 0.6: desks stand on the floor in three rows of two, wall pieces above the line.
const Slot SLOTS[] = {
    {10101, -1.4f, -0.8f}, {10102, 1.4f, -0.8f}, {10103, -1.4f, -2.4f}, {10104, 1.4f, -2.4f},  {10105, -1.4f, -4.0f},
    {10106, 1.4f, -4.0f},  {10201, 0.0f, 2.4f},  {10301, 1.9f, 0.9f},   {10401, -2.0f, 4.2f},  {10402, 2.0f, 4.2f},
    {10501, 2.6f, 2.6f},   {10601, 0.0f, 4.3f},  {10701, -2.9f, -5.0f}, {10801, -2.2f, 2.8f},  {10802, 0.0f, -2.4f},
    {20101, -1.4f, -0.8f}, {20102, 1.4f, -0.8f}, {20103, -1.4f, -2.6f}, {20104, 1.4f, -2.6f},  {20201, -1.2f, 2.6f},
    {20301, 2.4f, 1.6f},   {20401, 0.0f, -4.4f}, {20501, -2.6f, 0.8f},  {20601, 1.4f, 3.8f},   {20701, -2.4f, 4.0f},
    {20702, 0.9f, 2.3f},   {20703, 2.8f, -4.6f}, {20704, 0.0f, -0.6f},  {20801, -2.6f, -4.6f},
};

eng::GameObject* Shape(const char* name, eng::Vec3 pos, eng::Vec2 size, eng::Color fill, int order,
                       eng::GameObject* parent = nullptr, eng::SpriteShape shape = eng::SpriteShape::Rect,
                       float radius = 0.0f) {
    auto* go = eng::GameObject::Create(name, parent);
    go->GetTransform()->SetPosition(pos);
    auto* r = go->AddComponent<eng::SpriteRenderer>();
    r->SetSprite(eng::Sprite::MakeShape(name, shape, size * 100.0f, fill, radius));
    r->SetSortingLayerName("Default");
    r->SetSortingOrder(order);
    return go;
}

eng::GameObject* Emoji(const char* name, const char* emoji, eng::Vec3 pos, float sizePx, int order) {
    auto* go = eng::GameObject::Create(name);
    go->GetTransform()->SetPosition(pos);
    auto* r = go->AddComponent<eng::SpriteRenderer>();
    r->SetSprite(eng::Sprite::MakeEmoji(name, emoji, {sizePx, sizePx}));
    r->SetSortingLayerName("Default");
    r->SetSortingOrder(order);
    return go;
}

void BuildHalf(float cx, bool classroom) {
    const eng::Color wall = classroom ? eng::Color{0.98f, 0.90f, 0.74f, 1} : eng::Color{0.86f, 0.92f, 0.98f, 1};
    const eng::Color floor = classroom ? eng::Color{0.80f, 0.60f, 0.40f, 1} : eng::Color{0.70f, 0.62f, 0.55f, 1};
    Shape(classroom ? "ClassroomWall" : "OfficeWall", {cx, 3.14f, 0}, {6.4f, 5.08f}, wall, 0);
    Shape(classroom ? "ClassroomFloor" : "OfficeFloor", {cx, -2.54f, 0}, {6.4f, 6.28f}, floor, 0);
    Shape("Skirting", {cx, 0.6f, 0}, {6.4f, 0.1f}, {0.48f, 0.31f, 0.18f, 1}, 1);
    // Window frames stay on the wall; the window pieces bought in renovation hang in them.
    Shape("Window", {cx - 2.0f, 4.2f, 0}, {1.3f, 1.2f}, {0.56f, 0.83f, 1.0f, 1}, 1, nullptr,
          eng::SpriteShape::RoundRect, 10);
    Shape("Window", {cx + (classroom ? 2.0f : 1.4f), classroom ? 4.2f : 3.8f, 0}, {1.3f, 1.2f}, {0.56f, 0.83f, 1.0f, 1},
          1, nullptr, eng::SpriteShape::RoundRect, 10);
    if (classroom) {
        Shape("Blackboard", {cx, 2.4f, 0}, {3.0f, 1.5f}, {0.16f, 0.35f, 0.25f, 1}, 1, nullptr,
              eng::SpriteShape::RoundRect, 12);
    }
}
} // namespace

const std::array<int, 29>& XRoomScene::FurnitureTypes() {
    static const std::array<int, 29> types = [] {
        std::array<int, 29> t{};
        for (size_t i = 0; i < t.size(); ++i) t[i] = SLOTS[i].type;
        return t;
    }();
    return types;
}

void XRoomScene::Register() {
    XFigurePrefabs::DefineLayers();
    eng::SceneManager::RegisterScene(NAME, Build);
}

void XRoomScene::Build(eng::Scene&) {
    XFigurePrefabs::RegisterAll();
    auto* cam = eng::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>();
    cam->AddComponent<XMainCamera>();

    BuildHalf(0.0f, true);
    BuildHalf(OFFICE_X, false);
    auto* door = Emoji("ClassroomDoor", "🚪", {-2.6f, 1.4f, 0}, 150, 2);
    // The teacher at the blackboard while an education runs.
    auto* teacher = Emoji("EducationTeacher", "🧑‍🏫", {-1.9f, 1.5f, 0}, 120, 3);
    teacher->SetActive(false);

    std::vector<XFurnitureTag*> tags;
    for (const Slot& s : SLOTS) {
        const float x = s.type >= 20000 ? s.x + OFFICE_X : s.x;
        auto* anchor = eng::GameObject::Create("Furniture-" + std::to_string(s.type));
        anchor->GetTransform()->SetPosition({x, s.y, 0});
        tags.push_back(anchor->AddComponent<XFurnitureTag>(s.type));
    }

    // Rewards fly to the HUD's gold and prestige icons at the top and to its "more" button (the
    // material list) at the bottom, at the reference resolution.
    const char* flyTags[] = {"GoldFly", "PrestigeFly", "ItemFly"};
    const eng::Vec2 flyAt[] = {{-2.68f, 5.08f}, {-0.56f, 5.08f}, {2.46f, -4.62f}};
    for (int i = 0; i < 3; ++i) {
        auto* fly = eng::GameObject::Create(flyTags[i], cam);
        fly->SetTag(flyTags[i]);
        fly->GetTransform()->SetLocalPosition({flyAt[i].x, flyAt[i].y, 0});
    }

    // The walkable floor of the classroom: 0.2-unit cells from the floor line down.
    auto graph = std::make_shared<eng::GridGraph>(32, 31, 0.2f, eng::Vec2{0.0f, -2.54f});
    graph->Scan();
    eng::GridGraph::SetActive(graph);

    auto* room = eng::GameObject::Create("Room");
    room->AddComponent<XGameBehaviour>()->SetUp(std::move(tags), door, graph, teacher);
}
