/*
 * Checks where rectangles land on a 640 x 1136 canvas, with y counted up from the bottom. Each
 * test builds objects under the fixture's canvas root, sets anchors, scales or layout groups, and
 * compares the resulting canvas rectangle with numbers worked out by hand. Rectangles driven by a
 * layout group are read only after the canvas has been told to rebuild its layout. The screen size
 * and the scene are global, so the fixture resets both around each test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

using namespace eng;

namespace {

class RectTransformTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Reset();
        Screen::SetSize(640, 1136);
        root = GameObject::Create("Canvas");
        EnsureRect(root);
        canvas = root->AddComponent<Canvas>();
    }
    void TearDown() override {
        SceneManager::Reset();
        Screen::SetSize(640, 1136);
    }
    // Adds a RectTransform through EnsureRect, so tests can fetch the component from the returned
    // object without a null check.
    GameObject* Child(GameObject* parent) {
        auto* go = GameObject::Create("Child", parent);
        EnsureRect(go);
        return go;
    }
    GameObject* root = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(RectTransformTest, AnchorsPivotOffsetsAndScale) {
    auto* a = Child(root);
    auto* rt = a->GetComponent<RectTransform>();
    // The pivot (1, 1) makes the offset count from the rectangle's own top-right corner: x = 640 -
    // 24 - 100 = 516, y = 1136 - 32 - 50 = 1054.
    rt->Place({1, 1}, {100, 50}, {-24, -32}, {1, 1}); // top-right corner with margins
    EXPECT_EQ(rt->CanvasRect(), Rect(516, 1054, 100, 50));
    // The pairs are the left and bottom margins, then the right and top ones: 640 - 10 - 30 = 600
    // wide, 1136 - 20 - 40 = 1076 high.
    rt->Stretch({10, 20}, {30, 40});
    EXPECT_EQ(rt->CanvasRect(), Rect(10, 20, 600, 1076));
    // Scale works about the pivot, for the child too.
    rt->Place({0.5f, 0.5f}, {200, 100}, {0, 0});
    // The centre stays at (320, 568) while 200 x 100 shrinks to 100 x 50, so the corner moves to
    // (270, 543). The child below sits on that corner and its 20 units become 10.
    a->GetTransform()->SetLocalScale({0.5f, 0.5f, 1});
    EXPECT_EQ(rt->CanvasRect(), Rect(270, 543, 100, 50));
    auto* b = Child(a);
    b->GetComponent<RectTransform>()->Place({0, 0}, {20, 20}, {0, 0}, {0, 0});
    EXPECT_EQ(b->GetComponent<RectTransform>()->CanvasRect(), Rect(270, 543, 10, 10));
}

TEST_F(RectTransformTest, CanvasMatchesWidthOrHeight) {
    Screen::SetSize(1080, 1920);
    // 0 takes the scale from the width alone and 1 from the height alone. The two factors are
    // close here, 1.6875 against about 1.6901, hence the tight tolerance.
    canvas->matchWidthOrHeight = 0.0f;
    EXPECT_NEAR(canvas->ScaleFactor(), 1080.0f / 640.0f, 1e-4);
    EXPECT_NEAR(canvas->CanvasSize().x, 640.0f, 1e-3);
    canvas->matchWidthOrHeight = 1.0f;
    EXPECT_NEAR(canvas->ScaleFactor(), 1920.0f / 1136.0f, 1e-4);
    EXPECT_NEAR(canvas->CanvasSize().y, 1136.0f, 1e-3);
    Rect px = canvas->ToScreenPixels(Rect(0, 0, 100, 100));
    EXPECT_NEAR(px.y, 1920.0f - 100 * canvas->ScaleFactor(), 1e-2) << "screen pixels count from the top";
}

TEST_F(RectTransformTest, LayoutGroupsPlaceChildren) {
    auto* row = Child(root);
    row->GetComponent<RectTransform>()->Place({0, 0}, {400, 100}, {0, 0}, {0, 0});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 10;
    h->paddingLeft = 5;
    GameObject* kids[3];
    for (auto*& k : kids) {
        k = Child(row);
        k->GetComponent<RectTransform>()->sizeDelta = {50, 40};
    }
    kids[1]->SetActive(false); // inactive children take no place
    canvas->RebuildLayout();
    // The 40-high child is centred in the 100-high row, so y = (100 - 40) / 2 = 30. The third
    // child starts at 5 + 50 + 10 = 65, the slot the inactive one would have had.
    EXPECT_EQ(kids[0]->GetComponent<RectTransform>()->CanvasRect(), Rect(5, 30, 50, 40));
    EXPECT_EQ(kids[2]->GetComponent<RectTransform>()->CanvasRect(), Rect(65, 30, 50, 40));

    auto* gridGo = Child(root);
    gridGo->GetComponent<RectTransform>()->Place({0, 1}, {230, 300}, {0, 0}, {0, 1});
    auto* g = gridGo->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 50};
    g->gridSpacing = {10, 5};
    GameObject* cells[3];
    for (auto*& c : cells) c = Child(gridGo);
    canvas->RebuildLayout();
    // Two columns need 100 + 10 + 100 = 210 of the 230 units and a third would need 320. Rows run
    // down from the top: 1136 - 50 = 1086, then 1086 - 5 - 50 = 1031.
    EXPECT_EQ(cells[1]->GetComponent<RectTransform>()->CanvasRect(), Rect(110, 1086, 100, 50));
    EXPECT_EQ(cells[2]->GetComponent<RectTransform>()->CanvasRect(), Rect(0, 1031, 100, 50)) << "third wraps to row 2";
}

} // namespace
