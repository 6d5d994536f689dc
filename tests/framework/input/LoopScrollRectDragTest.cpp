// Drags through the real input module scroll a recycling list and recycle its cells.
#include <gtest/gtest.h>

#include "engine/core/Prefabs.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIMessage.h"
#include "framework/input/VLInputModule.h"
#include "support/UITestScene.h"

using namespace eng;

namespace {

// Tests get no handle on the cells the prefab factory builds, so a cell being recycled is counted
// in this global. SetUp zeroes it, or counts from an earlier test would carry over.
int g_Returned = 0;

// Remembers which row the list last gave it. Index is -1 before the first ScrollCellContent
// message and again after ScrollCellReturn, so a stale row number can't survive a trip through the
// pool.
class Cell : public Component, public IMessageReceiver {
public:
    int index = -1;
    void OnMessage(const std::string& name, const std::any& arg) override {
        // The cast throws std::bad_any_cast unless the payload is exactly an int, which is what
        // Source sends.
        if (name == "ScrollCellContent") index = std::any_cast<int>(arg);
        if (name == "ScrollCellReturn") {
            index = -1;
            ++g_Returned;
        }
    }
};

class Source : public LoopScrollDataSource {
public:
    int provided = 0;
    void ProvideData(Transform* cell, int idx) override {
        ++provided;
        SendMessage(cell->GetGameObject(), "ScrollCellContent", idx);
    }
};

class LoopScrollRectTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::StartHeadless();
        g_Returned = 0;
        GameObject::Create("VLDirectorGo")->AddComponent<VLInputModule>();
        canvas = uitest::MakeCanvas();
        // The list knows its cells only by this name, so the factory has to be registered before
        // RefillCells asks for any.
        Prefabs::Register("test/cell", [](GameObject* parent) {
            auto* go = GameObject::Create("Cell", parent);
            EnsureRect(go);
            go->AddComponent<Image>()->color = Color::Hex(0xFFF8E7);
            go->AddComponent<Cell>();
            return go;
        });
        // A 400 x 500 view at (100, 100) listing 100 cells of 100 units.
        auto* view = uitest::MakeBox(canvas, "List", 100, 100, 400, 500);
        view->AddComponent<RectMask>();
        auto* contentGo = GameObject::Create("Content", view);
        list = view->AddComponent<LoopScrollRect>();
        list->content = EnsureRect(contentGo);
        list->cellTemplate = "test/cell";
        list->cellHeight = 100;
        list->totalCount = 100;
        list->dataSource = &source;
        // Comes last because the refill needs the content, template, height, count and data source
        // set above.
        list->RefillCells(0);
        uitest::Frames(1);
    }
    void TearDown() override {
        uitest::ResetWorld();
        Prefabs::Clear();
    }
    GameObject* canvas = nullptr;
    LoopScrollRect* list = nullptr;
    Source source;
};

TEST_F(LoopScrollRectTest, DragScrollsAndRecyclesCells) {
    ASSERT_EQ(list->VisibleIndices().front(), 0);
    // A 500-unit view holds five whole cells of 100. The sixth allowed here leaves room for one
    // spare at the edge.
    int createdAtStart = list->CellsCreated();
    EXPECT_LE(createdAtStart, 6);

    // Drag up by 300 units: the content follows the finger (no glide afterwards here).
    list->inertia = false;
    // Both ends lie inside the list, which spans y 100 to 600. With inertia off, the offset is the
    // finger's travel alone: 500 - 200 = 300.
    InputSimulator::Drag({300, 200}, {300, 500}, 10);
    uitest::Flush();
    EXPECT_NEAR(list->ContentPosition().y, 300.0f, 1.0f);
    std::vector<int> visible = list->VisibleIndices();
    // An offset of 300 hides rows 0, 1 and 2 of 100 units each, so row 3 leads and at least three
    // cells have gone back.
    EXPECT_EQ(visible.front(), 3);
    EXPECT_GE(g_Returned, 3);
    EXPECT_LE(list->CellsCreated(), createdAtStart + 1) << "scrolled-in cells come from the pool";
    for (Transform* t : list->content->GetTransform()->Children()) {
        auto* cell = t->GetGameObject()->GetComponent<Cell>();
        // An inactive child shows no row, so it has no index to compare.
        if (t->GetGameObject()->IsActiveSelf()) {
            // The cell's index came by message through Source, while IndexOf is the list's own
            // record. They differ if a cell is reused without being given its new data.
            EXPECT_EQ(cell->index, list->IndexOf(t->GetGameObject()));
        }
    }
}

TEST_F(LoopScrollRectTest, OverscrollSpringsBackAndFlingKeepsGoing) {
    InputSimulator::Drag({300, 500}, {300, 300}, 4); // pull down past the top
    uitest::Flush();
    EXPECT_LT(list->ContentPosition().y, 0.0f);
    // Gives the spring 120 frames to bring the content back to the top edge.
    uitest::Frames(120);
    EXPECT_NEAR(list->ContentPosition().y, 0.0f, 0.5f);

    InputSimulator::Drag({300, 150}, {300, 550}, 4); // a quick flick up
    uitest::Flush();
    float atRelease = list->ContentPosition().y;
    uitest::Frames(30);
    EXPECT_GT(list->ContentPosition().y, atRelease + 50.0f) << "inertia carries the content on";
}

TEST_F(LoopScrollRectTest, WheelScrollsTheListUnderThePointer) {
    // Three notches move the content 60 units, so one notch is worth 20.
    InputSimulator::Scroll({300, 300}, {0, -3}); // wheel down shows what is below
    uitest::Flush();
    EXPECT_NEAR(list->ContentPosition().y, 60.0f, 0.5f);
    InputSimulator::Scroll({50, 50}, {0, -3}); // outside the list: nothing scrolls
    uitest::Flush();
    EXPECT_NEAR(list->ContentPosition().y, 60.0f, 0.5f);
}

TEST_F(LoopScrollRectTest, ToggleGroupKeepsOneOn) {
    auto* groupGo = GameObject::Create("Tabs", canvas);
    EnsureRect(groupGo)->Stretch();
    auto* group = groupGo->AddComponent<ToggleGroup>();
    Toggle* tabs[3];
    for (int i = 0; i < 3; ++i) {
        // The tabs start at x 20, 220 and 420 and are 180 wide. A tap at (260, 940) therefore
        // lands on the second, which covers x 220 to 400 and y 900 to 980.
        auto* go = uitest::MakeBox(groupGo, "Tab", 20.0f + 200 * i, 900, 180, 80);
        tabs[i] = go->AddComponent<Toggle>();
        tabs[i]->SetGroup(group);
    }
    tabs[0]->SetIsOn(true);
    InputSimulator::Tap({260, 940});
    uitest::Flush();
    EXPECT_FALSE(tabs[0]->IsOn());
    EXPECT_TRUE(tabs[1]->IsOn());
    InputSimulator::Tap({260, 940}); // the on tab stays on: switching off is not allowed
    uitest::Flush();
    EXPECT_TRUE(tabs[1]->IsOn());
}

} // namespace
