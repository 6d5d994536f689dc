/*
 * Builds a display scene from fixed values: a camera with sprites in the world, then a canvas with
 * a top bar and a panel of widgets. Build must load the atlas first, because S() looks up every
 * named sprite in it. It must also register the teacher cell before the panel, whose scrolling
 * list names that prefab and fills itself at once. The list then asks g_Teachers for the content
 * of each cell.
 */
#include "game/gallery/XGalleryScene.h"

#include <fmt/format.h>

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/input/VL2DRaycaster.h"
#include "framework/utility/VLUtility.h"
#include "game/ui/main/XUIStyle.h"

using namespace eng;

namespace {

// Loaded by the first Build and kept, so later builds reuse the same atlas.
std::shared_ptr<SpriteAtlas> g_Atlas;

// Logs and returns null when the atlas is not loaded or lacks the name. The callers pass the
// result on unchecked, so the log is where a misspelt sprite name shows.
std::shared_ptr<Sprite> S(const char* name) {
    auto s = g_Atlas ? g_Atlas->Find(name) : nullptr;
    if (!s) eng::ErrorLog("gallery: sprite {} missing from {}", name, XGalleryScene::ATLAS);
    return s;
}

// Placed from the parent's top-left corner (x right, y down), as the layout below reads.
GameObject* TopLeft(GameObject* parent, const char* name, float x, float y, float w, float h) {
    // The anchor {0, 1} is the parent's top-left corner and y grows upwards there, hence the sign
    // change: a row given as y 156 is placed at -156.
    return XUIStyle::Node(parent, name, {0, 1}, {w, h}, {x, -y});
}

// Sliced is the default for backgrounds that stretch; icons pass Simple.
Image* AddImage(GameObject* go, const char* sprite, ImageType type = ImageType::Sliced) {
    return XUIStyle::AddImage(go, S(sprite), type);
}

// All these sprites share the Room layer, so the order number decides what covers what: wall -20,
// floor -10, desks 0, monsters 1.
GameObject* WorldSprite(const char* name, const char* sprite, Vec2 pos, int order, Color tint = Color::White()) {
    auto* go = GameObject::Create(name);
    go->GetTransform()->SetPosition({pos.x, pos.y, 0});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(S(sprite));
    r->SetSortingLayerName("Room");
    r->SetSortingOrder(order);
    r->SetColor(tint);
    return go;
}

void BuildWorld() {
    auto* camGo = GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->GetTransform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    // The orthographic size is half the visible height in world units, so dividing by 200 makes
    // 100 pixels one unit. A screen 1136 pixels high gives 5.68, which is 11.36 units from top to
    // bottom.
    cam->SetOrthographicSize(static_cast<float>(Screen::Height()) / 200.0f);
    cam->SetBackgroundColor(Color::Hex(0xF3E6C8));
    camGo->AddComponent<VL2DRaycaster>()->SetMaxRayIntersections(32);

    auto* wall = WorldSprite("Wall", "Sky", {0, 0}, -20);
    wall->GetComponent<SpriteRenderer>()->SetDrawMode(SpriteDrawMode::Sliced);
    // 6.4 by 11.36 units is the 640 by 1136 reference screen at 100 pixels a unit.
    wall->GetComponent<SpriteRenderer>()->SetSize({6.4f, 11.36f});
    auto* floor = WorldSprite("Floor", "Floor", {0, -4.4f}, -10);
    floor->GetComponent<SpriteRenderer>()->SetDrawMode(SpriteDrawMode::Sliced);
    floor->GetComponent<SpriteRenderer>()->SetSize({6.4f, 2.8f});

    const char* monsters[] = {"Monster1", "Monster2", "Monster3", "Monster4", "Monster5"};
    for (int i = 0; i < 5; ++i) {
        // Five places, 1.2 units apart and centred on zero: -2.4, -1.2, 0, 1.2 and 2.4.
        float x = -2.4f + 1.2f * i;
        WorldSprite("Desk", "Desk", {x, -5.55f}, 0);
        auto* m = WorldSprite("Monster", monsters[i], {x, -5.1f}, 1);
        m->GetTransform()->SetLocalScale({0.8f, 0.8f, 1});
        m->AddComponent<BoxCollider2D>()->SetOffset({0, 0.5f});
    }
    // A locked monster shows as a black silhouette.
    auto* locked = WorldSprite("Locked", "Monster6", {2.55f, -4.25f}, 1, Color::Black());
    locked->GetTransform()->SetLocalScale({0.55f, 0.55f, 1});
    auto* gain = GameObject::Create("Gain");
    gain->GetTransform()->SetPosition({-1.2f, -3.85f, 0});
    auto* tm = gain->AddComponent<TextMesh>();
    tm->SetText("+35 🪙");
    // A layer other than Room, so the order numbers of the sprites do not decide whether this text
    // covers them.
    tm->SetSortingLayerName("GameObjectFly");
    tm->Style().fontSize = 28;
    tm->Style().color = XUIStyle::GOLD;
    tm->Style().bold = true;
    tm->Style().outlineWidth = 2;
    tm->Style().outlineColor = XUIStyle::GOLD_OUTLINE;
}

// Cells of the teacher list: emoji, name, income.
struct TeacherSource : LoopScrollDataSource {
    // Cells are recycled, so the picture and both texts are set on each call; one left out would
    // still show the row the cell held before. Pictures and names repeat every three rows while
    // level and income keep rising: idx 4 gives the second teacher, Lv.5 and +200.
    void ProvideData(Transform* cell, int idx) override {
        static const char* icons[] = {"Teacher1", "Teacher2", "Teacher3"};
        static const char* names[] = {"魔法老师", "数学老师", "夜间老师"};
        GameObject* go = cell->GetGameObject();
        // Children are found by position: 0 is the icon, 1 the name and 2 the income, in the order
        // RegisterCell creates them. Reordering them there breaks this lookup.
        go->GetTransform()->GetChild(0)->GetGameObject()->GetComponent<Image>()->sprite = S(icons[idx % 3]);
        go->GetTransform()->GetChild(1)->GetGameObject()->GetComponentInChildren<Text>()->SetText(
            fmt::format("{} <color=#8E44AD>Lv.{}</color>", names[idx % 3], idx + 1));
        go->GetTransform()->GetChild(2)->GetGameObject()->GetComponentInChildren<Text>()->SetText(
            fmt::format("+{}/秒", 40 * (idx + 1)));
    }
};
// The list is given a plain pointer to this object, so it has static lifetime and outlives the
// scene that uses it.
TeacherSource g_Teachers;

// The name registered here must equal the list's cellTemplate in BuildPanel.
void RegisterCell() {
    Prefabs::Register("gallery/TeacherCell", [](GameObject* parent) {
        auto* go = GameObject::Create("TeacherCell", parent);
        EnsureRect(go);
        AddImage(go, "Cell");
        auto* icon = XUIStyle::Node(go, "Icon", {0, 0.5f}, {52, 52}, {12, 0});
        // Teacher1 is just a starting picture; ProvideData replaces it, as it does the empty texts
        // below.
        AddImage(icon, "Teacher1", ImageType::Simple)->preserveAspect = true;
        auto* name = XUIStyle::Node(go, "Name", {0, 0.5f}, {300, 40}, {76, 0});
        XUIStyle::AddLabel(name, "", 26, XUIStyle::BODY, TextAnchor::MiddleLeft);
        auto* income = XUIStyle::Node(go, "Income", {1, 0.5f}, {160, 40}, {-16, 0});
        XUIStyle::AddLabel(income, "", 24, XUIStyle::GOLD, TextAnchor::MiddleRight, true, 1.5f);
        return go;
    });
}

// The three items hang from the left, middle and right of the top edge. Offsets count from those
// anchors, so the right-hand one needs a negative x to move inwards.
void BuildHud(GameObject* canvas) {
    auto* gold = XUIStyle::Node(canvas, "GoldPill", {0, 1}, {210, 52}, {24, -32});
    XUIStyle::AddImage(gold, XUIStyle::PillSprite());
    AddImage(XUIStyle::Node(gold, "Icon", {0, 0.5f}, {44, 44}, {6, 0}), "Gold", ImageType::Simple);
    XUIStyle::AddLabel(XUIStyle::Node(gold, "Value", {1, 0.5f}, {150, 44}, {-16, 0}),
                       VLUtility::MoneyToString(int64_t{12345678}), 32, XUIStyle::GOLD, TextAnchor::MiddleRight, true,
                       2);
    auto* pres = XUIStyle::Node(canvas, "PrestigePill", {0.5f, 1}, {170, 52}, {30, -32});
    XUIStyle::AddImage(pres, XUIStyle::PillSprite());
    AddImage(XUIStyle::Node(pres, "Icon", {0, 0.5f}, {44, 44}, {6, 0}), "Prestige", ImageType::Simple);
    XUIStyle::AddLabel(XUIStyle::Node(pres, "Value", {1, 0.5f}, {110, 44}, {-16, 0}), "860", 32, XUIStyle::PRESTIGE,
                       TextAnchor::MiddleRight, true);
    auto* lv = XUIStyle::Node(canvas, "Level", {1, 1}, {150, 52}, {-24, -32});
    XUIStyle::AddImage(lv, XUIStyle::TitleSprite());
    XUIStyle::AddLabel(lv, "Lv.5 学校", 26, Color::White(), TextAnchor::MiddleCenter, true);
}

// Rows sit at fixed distances from the panel's top. Most are 544 wide with 24 on either side,
// which adds up to W, 592. The last row starts at 706 and is 40 high, so it ends at 746 of 760; a
// taller row means moving all those below it.
void BuildPanel(GameObject* canvas) {
    const float W = 592, H = 760;
    // Same size as the panel but six units lower, and created before it so that the panel covers
    // the rest.
    auto* shadow = XUIStyle::Node(canvas, "Shadow", {0.5f, 1}, {W, H}, {0, -116});
    // Only the strip below the panel can show; drawing the rest would blend 450k hidden pixels.
    auto* shadowImg = XUIStyle::AddImage(shadow, XUIStyle::ShadowSprite(), ImageType::Filled);
    shadowImg->fillMethod = FillMethod::Vertical;
    // 40 of 760 units is about 0.053 of the height, more than the six units that stick out.
    shadowImg->fillAmount = 40.0f / H;
    auto* panel = XUIStyle::Node(canvas, "Panel", {0.5f, 1}, {W, H}, {0, -110});
    XUIStyle::AddImage(panel, XUIStyle::PanelSprite());
    auto* title = TopLeft(panel, "Title", 0, 0, W, 72);
    XUIStyle::AddImage(title, XUIStyle::TitleSprite());
    XUIStyle::AddLabel(title, "控件展示 Widget Gallery", 36, Color::White(), TextAnchor::MiddleCenter, true);

    // Tabs: one toggle group in a row.
    auto* tabs = TopLeft(panel, "Tabs", 24, 88, 544, 56);
    auto* group = tabs->AddComponent<ToggleGroup>();
    auto* row = tabs->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 12;
    const char* tabNames[] = {"教室", "办公室", "市场"};
    // Three tabs of 173 and two gaps of 12 take 543 of the 544 units. They are created at 0, 0
    // because the layout group places them.
    for (int i = 0; i < 3; ++i) {
        auto* tab = TopLeft(tabs, "Tab", 0, 0, 173, 56);
        auto* bg = AddImage(tab, "TabOff");
        auto* on = GameObject::Create("On", tab);
        EnsureRect(on)->Stretch();
        auto* onImg = AddImage(on, "TabOn");
        XUIStyle::AddLabel(tab, tabNames[i], 28, i == 0 ? Color::White() : XUIStyle::BODY, TextAnchor::MiddleCenter,
                           true);
        auto* t = tab->AddComponent<Toggle>();
        t->targetGraphic = bg;
        t->graphic = onImg;
        t->SetGroup(group);
        t->SetIsOn(i == 0, false);
        // The overlay's visibility is set by hand to agree with the toggle's starting state: shown
        // on the first tab, hidden on the other two.
        onImg->SetEnabled(i == 0);
    }

    auto* body = TopLeft(panel, "Body", 24, 156, 544, 76);
    Text* bt =
        XUIStyle::AddLabel(body,
                           "欢迎来到<b>怪物学校</b>！老师们正在上课，金币<color=#E8793A>每秒</color>都在增加。Tap a "
                           "monster to cheer it on!",
                           24, XUIStyle::BODY, TextAnchor::UpperLeft);
    bt->Style().lineSpacing = 1.05f;

    // The screens' own button; the last one is locked.
    const char* captions[] = {"开始上课", "招募老师", "▶ 看视频", "已锁定"};
    for (int i = 0; i < 4; ++i) {
        // Two columns and two rows. The second column starts at 24 + 266 + 12 = 302, and the rows
        // are 84 apart, a height of 72 plus a gap of 12. These offsets do not pass through
        // TopLeft, so y is already negative.
        Vec2 pos{i % 2 == 0 ? 24.0f : 302.0f, i < 2 ? -244.0f : -328.0f};
        auto* b = XUIStyle::TextButton(panel, "Button", captions[i], {0, 1}, {266, 72}, pos);
        b->interactable = i != 3;
    }

    // This label and the next share one rectangle and differ in alignment, so they read as the two
    // ends of a single line.
    XUIStyle::AddLabel(TopLeft(panel, "BarLabel", 24, 412, 544, 30), "研究进度 65%", 22, XUIStyle::BODY,
                       TextAnchor::MiddleLeft);
    XUIStyle::AddLabel(TopLeft(panel, "BarTime", 24, 412, 544, 30), "⏰ 02:15", 22, XUIStyle::BODY,
                       TextAnchor::MiddleRight);
    auto* bar = TopLeft(panel, "Bar", 24, 446, 544, 24);
    AddImage(bar, "BarBg", ImageType::Simple);
    auto* fill = GameObject::Create("Fill", bar);
    // Stretched over the whole bar, so that fillAmount is a fraction of the bar's full width.
    EnsureRect(fill)->Stretch();
    auto* fillImg = AddImage(fill, "BarFill", ImageType::Filled);
    // Must agree with the 65% written in the label above; nothing links the two.
    fillImg->fillAmount = 0.65f;

    // Emoji in a grid; the last one is locked and shows as a silhouette.
    auto* grid = TopLeft(panel, "Monsters", 24, 484, 544, 64);
    auto* gl = grid->AddComponent<GridLayoutGroup>();
    // Seven cells of 68 and six gaps of 11 take 542 of the 544 units, so the icons fit in one row.
    gl->cellSize = {68, 64};
    gl->gridSpacing = {11, 0};
    const char* icons[] = {"Monster1", "Monster2", "Monster3", "Monster4", "Monster5", "Teacher2", "Teacher1"};
    for (int i = 0; i < 7; ++i) {
        auto* cell = TopLeft(grid, "Icon", 0, 0, 68, 64);
        auto* img = AddImage(cell, icons[i], ImageType::Simple);
        img->preserveAspect = true;
        if (i == 6) img->color = Color::Black();
    }

    // A recycling list of teachers inside a clipped view.
    auto* view = TopLeft(panel, "List", 24, 560, 544, 136);
    auto* viewBg = view->AddComponent<Image>();
    viewBg->color = Color::Hex(0xF3E6C8);
    view->AddComponent<RectMask>();
    auto* content = GameObject::Create("Content", view);
    // Gives the content the RectTransform that the list takes below.
    EnsureRect(content);
    auto* list = view->AddComponent<LoopScrollRect>();
    list->content = content->GetComponent<RectTransform>();
    list->cellTemplate = "gallery/TeacherCell";
    list->cellHeight = 62;
    list->spacing = 6;
    list->totalCount = 12;
    list->dataSource = &g_Teachers;
    // Comes last, because filling relies on the content, template, sizes, count and data source
    // set above.
    list->RefillCells(0);

    auto* mats = TopLeft(panel, "Materials", 24, 706, 544, 40);
    auto* ml = mats->AddComponent<HorizontalLayoutGroup>();
    ml->spacing = 4;
    const char* matIcons[] = {"Scroll", "Potion", "Feather", "Orb"};
    const char* counts[] = {"×12", "×3", "×7", "×1"};
    for (int i = 0; i < 4; ++i) {
        auto* m = TopLeft(mats, "Mat", 0, 0, 92, 40);
        AddImage(XUIStyle::Node(m, "Icon", {0, 0.5f}, {36, 36}, {0, 0}), matIcons[i], ImageType::Simple);
        XUIStyle::AddLabel(XUIStyle::Node(m, "Count", {1, 0.5f}, {54, 36}, {0, 0}), counts[i], 22, XUIStyle::BODY,
                           TextAnchor::MiddleLeft);
    }
    // Four materials of 92 with a gap of 4 after each take 384 units, leaving exactly 160 for this
    // warning.
    XUIStyle::AddLabel(XUIStyle::Node(mats, "Warn", {1, 0.5f}, {160, 36}, {0, 0}), "金币不足！", 24,
                       Color::Hex(0xD9534F), TextAnchor::MiddleRight, true);
}

} // namespace

// Nothing is built here; Build runs when the scene manager calls the builder. The scene argument
// goes unused because Build creates its objects in the active scene.
void XGalleryScene::Register() {
    SceneManager::RegisterScene(SCENE_NAME, [](Scene&) { Build(); });
}

void XGalleryScene::Build() {
    if (!g_Atlas) g_Atlas = SpriteAtlas::Load(ATLAS);
    RegisterCell();
    BuildWorld();
    auto* canvasGo = GameObject::Create("GalleryCanvas");
    EnsureRect(canvasGo);
    auto* canvas = canvasGo->AddComponent<Canvas>();
    // Match the side that keeps the reference inside the screen (the director's rule).
    float ratio = static_cast<float>(Screen::Height()) / static_cast<float>(Screen::Width());
    // 1136 / ratio is the width, in reference units, that shows when the height is matched. A 768
    // by 1024 screen gives 852, at least 640, so height is matched. A 1080 by 2340 screen gives
    // about 524, which would cut off the sides, so width is matched instead.
    canvas->matchWidthOrHeight = 1136.0f / ratio >= 640.0f ? 1.0f : 0.0f;
    canvasGo->AddComponent<GraphicRaycaster>();
    BuildHud(canvasGo);
    BuildPanel(canvasGo);
}
