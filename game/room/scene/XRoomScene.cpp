#include "game/room/scene/XRoomScene.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Collider2D.h"
#include "engine/path/GridGraph.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/room/XGameBehaviour.h"
#include "game/room/camera/XMainCamera.h"
#include "game/room/effect/XTapEffects.h"
#include "game/room/furniture/XFurnitureTag.h"
#include "game/room/scene/XFigurePrefabs.h"
#include "game/room/scene/XRoomTour.h"

namespace {
// Reference pixels (640 x 1136, origin top left) to world units around a half's centre.
constexpr float WX(float px) { return px / 100.0f - 3.2f; }
constexpr float WY(float py) { return 5.68f - py / 100.0f; }

// Anchors = the centres of the slots, laid out at the reference resolution so that no slot
// overlaps another, leaves the screen or sits under the HUD (the counters and badge at the top,
// the side arrows at mid height, the dock at the bottom; in renovation mode the banner, its hint
// and the back button). The wall ends at the floor line (py 540): windows and the blackboard
// on the wall, desks in three rows of two with an aisle (the runner rug) down the middle, the
// lectern at the front, shelves and plants at the sides. The office has its four desks in two
// rows, pictures and a window on the wall and the comfort pieces around them.
const XRoomScene::SlotAnchor SLOTS[] = {
    {10101, {WX(200), WY(655)}}, {10102, {WX(440), WY(655)}}, {10103, {WX(200), WY(785)}}, {10104, {WX(440), WY(785)}},
    {10105, {WX(200), WY(915)}}, {10106, {WX(440), WY(915)}}, {10201, {WX(320), WY(350)}}, {10301, {WX(320), WY(575)}},
    {10401, {WX(95), WY(330)}},  {10402, {WX(545), WY(330)}}, {10501, {WX(575), WY(850)}}, {10601, {WX(560), WY(215)}},
    {10701, {WX(65), WY(900)}},  {10801, {WX(545), WY(460)}}, {10802, {WX(320), WY(800)}}, {20101, {WX(200), WY(650)}},
    {20102, {WX(440), WY(650)}}, {20103, {WX(200), WY(830)}}, {20104, {WX(440), WY(830)}}, {20201, {WX(210), WY(330)}},
    {20301, {WX(65), WY(900)}},  {20401, {WX(320), WY(945)}}, {20501, {WX(70), WY(450)}},  {20601, {WX(475), WY(330)}},
    {20701, {WX(560), WY(215)}}, {20702, {WX(340), WY(330)}}, {20703, {WX(580), WY(900)}}, {20704, {WX(65), WY(705)}},
    {20801, {WX(580), WY(705)}},
};

constexpr float FLOOR_LINE = WY(540);
// Each half's wall and floor reach halfway to the next half, so a pan or a wide window shows
// more room, never a gap; the classroom also reaches far to the left for very wide windows.
constexpr float HALF_SPAN = XRoomScene::OFFICE_X;

eng::GameObject* Shape(const char* name, eng::Vec3 pos, eng::Vec2 size, eng::Color fill, int order,
                       eng::GameObject* parent = nullptr, eng::SpriteShape shape = eng::SpriteShape::Rect,
                       float radius = 0.0f, eng::Color border = eng::Color::Clear(), float borderWidth = 0.0f) {
    auto* go = eng::GameObject::Create(name, parent);
    go->GetTransform()->SetPosition(pos);
    auto* r = go->AddComponent<eng::SpriteRenderer>();
    r->SetSprite(eng::Sprite::MakeShape(name, shape, size * 100.0f, fill, radius, border, borderWidth));
    r->SetDrawMode(eng::SpriteDrawMode::Sliced);
    r->SetSize(size);
    r->SetSortingLayerName("Default");
    r->SetSortingOrder(order);
    return go;
}

eng::GameObject* Gradient(const char* name, eng::Vec3 pos, eng::Vec2 size, eng::Color top, eng::Color bottom, int order,
                          float radius = 0.0f) {
    auto* go = Shape(name, pos, size, top, order, nullptr, eng::SpriteShape::Gradient, radius);
    auto sprite = std::make_shared<eng::Sprite>(*go->GetComponent<eng::SpriteRenderer>()->GetSprite());
    sprite->uid = eng::NewSpriteUid();
    sprite->fill = top;
    sprite->fill2 = bottom;
    go->GetComponent<eng::SpriteRenderer>()->SetSprite(sprite);
    return go;
}

eng::GameObject* Emoji(const char* name, const char* emoji, eng::Vec3 pos, float sizePx, int order,
                       const char* sortingLayer = "Default") {
    auto* go = eng::GameObject::Create(name);
    go->GetTransform()->SetPosition(pos);
    auto* r = go->AddComponent<eng::SpriteRenderer>();
    r->SetSprite(eng::Sprite::MakeEmoji(name, emoji, {sizePx, sizePx}));
    r->SetSortingLayerName(sortingLayer);
    r->SetSortingOrder(order);
    return go;
}

// An empty window opening: the sky and a plain frame. Bought windows hang their own frame,
// curtains and view over it.
void WindowOpening(float x, float y, eng::Vec2 size) {
    Gradient("WindowSky", {x, y, 0}, size, eng::Color::Hex(0x8FD3FF), eng::Color::Hex(0xDDF3FF), 1, 8);
    // The school garden outside: a green hedge along the bottom of the pane and a cloud.
    Shape("WindowHedge", {x, y - size.y * 0.5f + 0.14f, 0}, {size.x - 0.06f, 0.26f}, eng::Color::Hex(0x7CC47F), 1,
          nullptr, eng::SpriteShape::RoundRect, 10);
    Emoji("WindowCloud", "☁️", {x - size.x * 0.22f, y + size.y * 0.22f, 0}, 30, 1);
    Shape("WindowFrame", {x, y, 0}, size + eng::Vec2{0.08f, 0.08f}, eng::Color::Clear(), 2, nullptr,
          eng::SpriteShape::RoundRect, 10, eng::Color::Hex(0xB98A5E), 8);
    Shape("WindowBarV", {x, y, 0}, {0.05f, size.y}, eng::Color::Hex(0xB98A5E), 2);
    Shape("WindowBarH", {x, y, 0}, {size.x, 0.05f}, eng::Color::Hex(0xB98A5E), 2);
}

void BuildHalf(float cx, bool classroom) {
    const eng::Color wall = classroom ? eng::Color::Hex(0xF3E6C8) : eng::Color::Hex(0xE4ECF2);
    const eng::Color wallLow = classroom ? eng::Color::Hex(0xE9D3A8) : eng::Color::Hex(0xC9D8E4);
    const eng::Color floor = classroom ? eng::Color::Hex(0xC89B6D) : eng::Color::Hex(0xB59A83);
    const eng::Color plank = classroom ? eng::Color::Hex(0xB5875A) : eng::Color::Hex(0xA38670);
    const float left = classroom ? cx - 2.5f * HALF_SPAN : cx - HALF_SPAN * 0.5f;
    const float right = classroom ? cx + HALF_SPAN * 0.5f : cx + 2.5f * HALF_SPAN;
    const float w = right - left, mid = (left + right) * 0.5f;
    const float top = 6.0f, bottom = -6.0f;
    Shape(classroom ? "ClassroomWall" : "OfficeWall", {mid, (top + FLOOR_LINE) * 0.5f, 0}, {w, top - FLOOR_LINE}, wall,
          0);
    // A wainscot band along the lower wall and a picture rail: the wall reads as a wall.
    Shape("Wainscot", {mid, FLOOR_LINE + 0.45f, 0}, {w, 0.9f}, wallLow, 0);
    Shape("WainscotRail", {mid, FLOOR_LINE + 0.9f, 0}, {w, 0.06f}, eng::Color::Hex(0xB98A5E), 1);
    Shape("PictureRail", {mid, WY(250), 0}, {w, 0.05f}, eng::Color::Hex(0xD8BF95), 1);
    Shape(classroom ? "ClassroomFloor" : "OfficeFloor", {mid, (FLOOR_LINE + bottom) * 0.5f, 0},
          {w, FLOOR_LINE - bottom}, floor, 0);
    // Floor boards running into the room; a darker band at the wall for depth.
    for (float y = FLOOR_LINE - 0.55f; y > bottom; y -= 0.65f) Shape("FloorBoard", {mid, y, 0}, {w, 0.03f}, plank, 1);
    Gradient("FloorShade", {mid, FLOOR_LINE - 0.2f, 0}, {w, 0.4f}, eng::Color(0, 0, 0, 0.18f), eng::Color(0, 0, 0, 0),
             1);
    Shape("Skirting", {mid, FLOOR_LINE, 0}, {w, 0.12f}, eng::Color::Hex(0x7A4E2D), 2);
    if (classroom) {
        WindowOpening(cx + WX(95), WY(330), {1.2f, 1.3f});
        WindowOpening(cx + WX(545), WY(330), {1.2f, 1.3f});
        // The side door monsters come in by, on the left wall.
        Shape("DoorFrame", {cx + WX(38), WY(720), 0}, {0.76f, 1.76f}, eng::Color::Hex(0x7A4E2D), 3, nullptr,
              eng::SpriteShape::RoundRect, 10);
        Shape("DoorLeaf", {cx + WX(38), WY(724), 0}, {0.62f, 1.62f}, eng::Color::Hex(0xB5651D), 3, nullptr,
              eng::SpriteShape::RoundRect, 8, eng::Color::Hex(0x8B4513), 3);
        Emoji("DoorKnob", "🟡", {cx + WX(58), WY(730), 0}, 14, 4);
        Emoji("DoorSign", "🏫", {cx + WX(38), WY(660), 0}, 34, 4);
        // Paper bunting along the picture rail, between the windows and the top of the board.
        const eng::Color flags[] = {eng::Color::Hex(0xE8793A), eng::Color::Hex(0xF2B705), eng::Color::Hex(0x4CAF50),
                                    eng::Color::Hex(0x3D8BD9), eng::Color::Hex(0x9B59B6)};
        for (int i = 0; i < 13; ++i) {
            auto* flag = Shape("Bunting", {cx + WX(170.0f + 25.0f * static_cast<float>(i)), WY(257), 0}, {0.13f, 0.13f},
                               flags[i % 5], 2);
            flag->GetTransform()->SetRotation(45.0f);
        }
    } else {
        WindowOpening(cx + WX(475), WY(330), {1.3f, 1.3f});
        // A calendar and a timetable on the free wall at the left.
        Shape("Timetable", {cx + WX(75), WY(320), 0}, {0.8f, 0.9f}, eng::Color::Hex(0xFFF8E7), 2, nullptr,
              eng::SpriteShape::RoundRect, 6, eng::Color::Hex(0x3D8BD9), 4);
        for (int i = 0; i < 4; ++i)
            Shape("TimetableRow", {cx + WX(75), WY(295.0f + 18.0f * static_cast<float>(i)), 0}, {0.6f, 0.06f},
                  eng::Color::Hex(0xB5D3F0), 3);
        Emoji("Calendar", "📅", {cx + WX(75), WY(365), 0}, 30, 3);
    }
    // The wall between the halves.
    if (!classroom) {
        Shape("Partition", {cx - HALF_SPAN * 0.5f, (top + bottom) * 0.5f, 0}, {0.3f, top - bottom},
              eng::Color::Hex(0x8B5A2B), 5);
    }
}
} // namespace

const std::array<XRoomScene::SlotAnchor, 29>& XRoomScene::Anchors() {
    static const std::array<SlotAnchor, 29> anchors = [] {
        std::array<SlotAnchor, 29> a{};
        for (size_t i = 0; i < a.size(); ++i) {
            a[i] = SLOTS[i];
            if (a[i].type >= 20000) a[i].position.x += OFFICE_X;
        }
        return a;
    }();
    return anchors;
}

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
    XRoomTour::Register();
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
    // Monsters step out of the side door onto the floor.
    auto* door = eng::GameObject::Create("ClassroomDoor");
    door->GetTransform()->SetPosition({WX(70), WY(790), 0});
    // The teacher behind the lectern while an education runs.
    auto* teacher =
        Emoji("EducationTeacher", "🧑‍🏫", {WX(320), WY(515), 0}, 110, XRoomScene::STANDING_ORDER, "Room");
    teacher->GetComponent<eng::SpriteRenderer>()->SetDepthSorted(true, -0.1f);
    teacher->SetActive(false);

    std::vector<XFurnitureTag*> tags;
    for (const SlotAnchor& s : Anchors()) {
        auto* anchor = eng::GameObject::Create("Furniture-" + std::to_string(s.type));
        anchor->GetTransform()->SetPosition({s.position.x, s.position.y, 0});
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
    auto graph = std::make_shared<eng::GridGraph>(32, 28, 0.2f, eng::Vec2{0.0f, (FLOOR_LINE - 5.6f) * 0.5f});
    graph->Scan();
    eng::GridGraph::SetActive(graph);

    // Behind every piece and character (farther from the camera, and without a picture): a tap
    // that nothing else takes lands here and shows where it landed.
    auto* emptyTap = eng::GameObject::Create("EmptyTap");
    emptyTap->GetTransform()->SetPosition({OFFICE_X * 0.5f, 0.0f, 1.0f});
    emptyTap->AddComponent<eng::BoxCollider2D>()->SetSize({OFFICE_X * 4.0f, 12.0f});
    emptyTap->AddComponent<XEmptyTap>();

    auto* room = eng::GameObject::Create("Room");
    room->AddComponent<XGameBehaviour>()->SetUp(std::move(tags), door, graph, teacher);
}
