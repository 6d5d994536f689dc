// Page views driven by real drags through the input module: swipes, slow drags, glides, the
// indicator's dots and focus loss in the middle of a drag.
#include "framework/ui/widget/VLPageView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UITree.h"
#include "framework/input/VLInputModule.h"
#include "framework/ui/widget/VLEventTriggerListener.h"
#include "framework/ui/widget/VLPageIndicator.h"
#include "support/UITestScene.h"

using namespace eng;

namespace {

// The view spans x 100 to 500 and y 300 to 600. Half a page is 200 units across or 150 down, which
// the drag distances below are chosen around.
constexpr float VIEW_X = 100, VIEW_Y = 300, VIEW_W = 400, VIEW_H = 300;

// Holds one canvas with an input module, and counts what the page view reports: pageChanges lists
// the page after each change, scrollOvers counts finished scrolls. Both keep growing over a whole
// test, so tests with several cases clear what they check.
class VLPageViewTest : public ::testing::Test {
protected:
    // Also called by hand, after ResetWorld, by tests that need a new scene for each case, since
    // the framework runs it only once per test.
    void SetUp() override {
        uitest::StartHeadless();
        GameObject::Create("VLDirectorGo")->AddComponent<VLInputModule>();
        canvas = uitest::MakeCanvas();
    }
    void TearDown() override { uitest::ResetWorld(); }

    // A 400 x 300 view at (100, 300) with `pages` pages of its own size side by side (or stacked
    // top to bottom when vertical), initialised on its first frame.
    VLPageView* MakePages(int pages, bool vertical = false) {
        auto* view = uitest::MakeBox(canvas, "Pages", VIEW_X, VIEW_Y, VIEW_W, VIEW_H);
        view->AddComponent<RectMask>();
        auto* contentGo = GameObject::Create("Content", view);
        auto* content = EnsureRect(contentGo);
        // Used as both anchor and pivot: the left edge for a row, the top edge for a stack.
        // Content position 0 therefore shows page 0 in either direction.
        Vec2 anchor = vertical ? Vec2{0.5f, 1.0f} : Vec2{0.0f, 0.5f};
        Vec2 size = vertical ? Vec2{VIEW_W, VIEW_H * pages} : Vec2{VIEW_W * pages, VIEW_H};
        content->Place(anchor, size, {}, anchor);
        for (int i = 0; i < pages; ++i) {
            auto* page = GameObject::Create("Page" + std::to_string(i), contentGo);
            // Pages run right or down from that edge, so the content has to move the other way to
            // show them: page 2 is at x = -800 in a row and y = +600 in a stack.
            Vec2 at = vertical ? Vec2{0, -VIEW_H * i} : Vec2{VIEW_W * i, 0};
            EnsureRect(page)->Place(anchor, {VIEW_W, VIEW_H}, at, anchor);
            page->AddComponent<Image>()->color = Color(0.2f * i, 0.5f, 0.8f, 1);
        }
        auto* pv = view->AddComponent<VLPageView>();
        pv->content = content;
        pv->horizontal = !vertical;
        pv->vertical = vertical;
        // Reads the page inside the callback, so the recorded value also shows that currentPage()
        // is updated before the event is raised.
        pv->onPageChange.AddListener([this, pv] { pageChanges.push_back(pv->currentPage()); });
        pv->onScrollOver.AddListener([this] { ++scrollOvers; });
        // Content, axis and listeners must be set before this frame, because the view initialises
        // itself from them here.
        uitest::Frames(1);
        return pv;
    }
    // Content position along the view's axis.
    static float Pos(const VLPageView* pv) {
        return pv->horizontal ? pv->ContentPosition().x : pv->ContentPosition().y;
    }
    // Runs until the glide has ended (or gives up after two seconds).
    static void Settle(const VLPageView* pv) {
        // Giving up raises no failure by itself; the exact position checks that follow it in the
        // tests would catch a glide that never ends.
        for (int i = 0; i < 120 && (pv->IsGliding() || pv->IsDraggingPage()); ++i) uitest::Frames(1);
    }

    GameObject* canvas = nullptr;
    std::vector<int> pageChanges;
    int scrollOvers = 0;
};

// The point (300, 450), from which a drag of 60 units stays well inside the view in any direction.
constexpr Vec2 CENTRE{VIEW_X + VIEW_W / 2, VIEW_Y + VIEW_H / 2};

// The indicator and the listener are tried in the same scene as the page view.
class VLPageIndicatorTest : public VLPageViewTest {};
// A separate fixture name only groups these tests in the report; the scene and helpers are
// inherited unchanged.
class VLEventTriggerListenerTest : public VLPageViewTest {};

TEST_F(VLPageViewTest, OneChildHasNoOtherPageAndGlidesBackFromEveryDrag) {
    VLPageView* pv = MakePages(1);
    // totalPage() is the index of the last page, not a count: one page gives 0, and three pages
    // give 2.
    EXPECT_EQ(pv->totalPage(), 0);
    EXPECT_FALSE(pv->HasNextPage());
    EXPECT_FALSE(pv->HasPrevPage());

    struct Case {
        const char* what;
        Vec2 by;
        int steps;
    };
    // Six steps make a swipe of 0.1 s at 60 fps and sixty steps a drag of one second. The 300 unit
    // drags pass half a page, yet there is no page to turn to.
    const Case cases[] = {
        {"quick swipe left", {-60, 0}, 6}, {"quick swipe right", {60, 0}, 6}, {"slow drag left", {-300, 0}, 60},
        {"slow drag right", {300, 0}, 60}, {"vertical wobble", {10, 80}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only this counter restarts for each case. pageChanges is left alone so that the check
        // after the loop covers all the drags together.
        scrollOvers = 0;
        InputSimulator::Drag(CENTRE, CENTRE + c.by, c.steps);
        uitest::Flush();
        if (c.by.x != 0) {
            EXPECT_NE(Pos(pv), 0.0f) << "the content followed the finger";
        }
        // The moved position has to be read before this call, since the glide takes the content
        // back to 0.
        Settle(pv);
        EXPECT_EQ(pv->currentPage(), 0);
        EXPECT_EQ(Pos(pv), 0.0f);
        EXPECT_EQ(scrollOvers, 1) << "the glide back ends at the page";
    }
    EXPECT_TRUE(pageChanges.empty());
}

// Speed decides here, not distance: 60 units are only 15% of a 400 unit page, and 20% of a 300
// unit one. The last case moves 150 across but 60 along the view's axis, and must not count as a
// swipe.
TEST_F(VLPageViewTest, QuickSwipeTurnsOnePageEvenWhenTheContentMovedLittle) {
    struct Case {
        const char* what;
        bool vertical;
        int startPage;
        Vec2 by;
        int expected;
    };
    // 60 units in 0.1 s (6 frames at 60 fps): far less than half a page.
    const Case cases[] = {
        {"left: next", false, 0, {-60, 0}, 1},
        {"right: previous", false, 1, {60, 0}, 0},
        {"right on the first page: stays", false, 0, {60, 0}, 0},
        {"up: next", true, 0, {0, 60}, 1},
        {"down: previous", true, 2, {0, -60}, 1},
        {"mostly across a vertical view: stays", true, 0, {-150, 60}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The scene is rebuilt so that no case starts from the page or the glide left by the one
        // before.
        uitest::ResetWorld();
        SetUp();
        pageChanges.clear();
        VLPageView* pv = MakePages(3, c.vertical);
        pv->GotoPage(c.startPage, false);
        // Going to a start page other than 0 raises a change of its own, which must not be counted
        // as the swipe's.
        pageChanges.clear();
        scrollOvers = 0;
        InputSimulator::Drag(CENTRE, CENTRE + c.by, 6);
        uitest::Flush();
        EXPECT_EQ(pv->currentPage(), c.expected);
        // The change is reported as soon as the drag ends, before the glide, so it is checked
        // ahead of Settle.
        EXPECT_EQ(pageChanges.size(), c.expected == c.startPage ? 0u : 1u);
        Settle(pv);
        float pageSize = c.vertical ? VIEW_H : VIEW_W;
        // Content moves left for later pages in a row but up in a stack, so page 1 is at -400 or
        // at +300.
        float sign = c.vertical ? 1.0f : -1.0f;
        EXPECT_EQ(Pos(pv), sign * pageSize * c.expected) << "the glide ends exactly on the page";
        // A swipe that stays on its page also ends with one scroll-over, because the content still
        // has to glide back.
        EXPECT_EQ(scrollOvers, 1);
    }
}

TEST_F(VLPageViewTest, SlowDragTurnsOnlyPastHalfTheViewport) {
    struct Case {
        float by;
        int expected;
    };
    // One second for the drag: far too slow for a swipe.
    const Case cases[] = {{-200, 0}, {-201, 1}, {-350, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.by);
        uitest::ResetWorld();
        SetUp();
        VLPageView* pv = MakePages(3);
        // Starting at x = 450 keeps even the longest drag within the view, as 450 - 350 = 100 is
        // its left edge.
        Vec2 from{450, 450};
        InputSimulator::Drag(from, from + Vec2{c.by, 0}, 60);
        uitest::Flush();
        EXPECT_EQ(pv->currentPage(), c.expected);
        Settle(pv);
        // For page 0 this product is -0.0f, which compares equal to 0.
        EXPECT_EQ(Pos(pv), -VIEW_W * c.expected);
    }
}

TEST_F(VLPageViewTest, GotoPageRaisesChangesOnlyForAnotherPage) {
    VLPageView* pv = MakePages(3);
    // Three requests that must do nothing even with animation asked for: the current page, and one
    // index on each side of the valid range 0 to 2.
    pv->GotoPage(0, true);
    pv->GotoPage(-1, true);
    pv->GotoPage(3, true);
    uitest::Frames(5);
    EXPECT_TRUE(pageChanges.empty());
    EXPECT_EQ(scrollOvers, 0);
    EXPECT_FALSE(pv->IsGliding());

    pv->GotoPage(2, false); // at once: no glide, no scroll-over
    EXPECT_EQ(Pos(pv), -800.0f);
    EXPECT_EQ(pageChanges, std::vector<int>{2});
    uitest::Frames(5);
    EXPECT_EQ(scrollOvers, 0);

    pv->PrevPage();
    // The current page changes at the call, while the content needs further frames to arrive.
    EXPECT_EQ(pv->currentPage(), 1);
    uitest::Frames(1);
    EXPECT_GT(Pos(pv), -800.0f);
    // After a single frame the content must lie strictly between page 2 at -800 and page 1 at
    // -400, so it has started but not jumped.
    EXPECT_LT(Pos(pv), -400.0f) << "an animated turn glides";
    Settle(pv);
    EXPECT_EQ(Pos(pv), -400.0f);
    EXPECT_EQ(scrollOvers, 1);
    pv->NextPage();
    pv->NextPage(); // already heading for the last page
    EXPECT_EQ(pv->currentPage(), 2);
    // The second NextPage() adds no entry, as page 2 was already current when it was called.
    EXPECT_EQ(pageChanges, (std::vector<int>{2, 1, 2}));
}

TEST_F(VLPageViewTest, AutoInitWaitsForTheLayoutOfItsPages) {
    // Pages placed by a row layout have their positions only after a layout pass.
    auto* view = uitest::MakeBox(canvas, "Pages", VIEW_X, VIEW_Y, VIEW_W, VIEW_H);
    auto* contentGo = GameObject::Create("Content", view);
    // Three pages of 400 and the two gaps of 10 between them make a width of 1220.
    EnsureRect(contentGo)->Place({0, 0.5f}, {VIEW_W * 3 + 20, VIEW_H}, {}, {0, 0.5f});
    auto* row = contentGo->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 10;
    // Only sizes are given. Until the row layout has run, the pages have no useful positions to
    // initialise from.
    for (int i = 0; i < 3; ++i) EnsureRect(GameObject::Create("Page", contentGo))->sizeDelta = {VIEW_W, VIEW_H};
    auto* pv = view->AddComponent<VLPageView>();
    pv->content = EnsureRect(contentGo);
    EXPECT_TRUE(pv->autoInit);
    uitest::Frames(1);
    // The flag starts true and is cleared once initialisation is done, which has to happen within
    // this first frame, after the layout.
    EXPECT_FALSE(pv->autoInit);
    EXPECT_EQ(pv->totalPage(), 2);
    EXPECT_EQ(pv->content->pivot, (Vec2{0, 0.5f}));
    pv->GotoPage(2, false);
    // Page 2 starts at 2 x 410 = 820, not 800, so the target must come from where the pages really
    // lie and not from multiples of the view's width.
    EXPECT_EQ(Pos(pv), -(VIEW_W + 10) * 2);
}

TEST_F(VLPageViewTest, DragStopsFollowingOutsideTheViewWhenAskedTo) {
    // A slow drag from inside the view to 250 units left of it (350 units in all).
    for (const bool outside : {true, false}) {
        SCOPED_TRACE(outside);
        uitest::ResetWorld();
        SetUp();
        VLPageView* pv = MakePages(3);
        pv->dragEnableOutSide = outside;
        // The pointer leaves the view after 100 of the 350 units. That is short of the 200 needed
        // to turn, so the page tells whether the remaining 250 were followed.
        Vec2 from{200, 450};
        InputSimulator::Drag(from, from - Vec2{350, 0}, 35);
        uitest::Flush();
        if (outside) {
            EXPECT_EQ(pv->currentPage(), 1) << "the drag went on past half a page";
        } else {
            EXPECT_EQ(pv->currentPage(), 0) << "the content stopped where the pointer left";
        }
    }
}

TEST_F(VLPageViewTest, LosingFocusMidDragFinishesTheDrag) {
    VLPageView* pv = MakePages(3);
    // Press and drag 300 units left, then the window loses focus before the release.
    Vec2 at{450, 450};
    // Built from single input steps because the button has to stay down. The lambdas run later,
    // during Flush, so they copy the position and the index.
    InputSimulator::Queue([at] {
        Input::SetMousePosition(at);
        Input::SetMouseButton(0, true);
    });
    // Thirty steps of 10 units end at x = 150, still inside the view and past the 200 unit limit.
    for (int i = 1; i <= 30; ++i) InputSimulator::Queue([at, i] { Input::SetMousePosition(at - Vec2{10.0f * i, 0}); });
    uitest::Flush();
    // Everything after this depends on a drag being in progress, so the test stops here if there
    // is none.
    ASSERT_TRUE(pv->IsDraggingPage());
    Application::Get().NotifyFocus(false);
    // Checked without running a frame: the focus notice itself has to end the drag and choose the
    // page.
    EXPECT_FALSE(pv->IsDraggingPage());
    EXPECT_EQ(pv->currentPage(), 1) << "the drag had passed half a page";
}

TEST_F(VLPageIndicatorTest, CentresItsDotsAndTurnsThePageOnATap) {
    auto* indicatorGo = GameObject::Create("Indicator", canvas);
    EnsureRect(indicatorGo)->Place({0, 0}, {200, 40}, {300, 250});
    auto* indicator = indicatorGo->AddComponent<VLPageIndicator>();
    indicator->defaultState = Sprite::MakeShape("Dot", SpriteShape::Circle, {20, 20}, Color(1, 1, 1, 0.5f));
    indicator->selectedState = Sprite::MakeShape("DotOn", SpriteShape::Circle, {20, 20}, Color::White());
    indicator->space = 10;

    auto* view = uitest::MakeBox(canvas, "Pages", VIEW_X, VIEW_Y, VIEW_W, VIEW_H);
    auto* contentGo = GameObject::Create("Content", view);
    EnsureRect(contentGo)->Place({0, 0.5f}, {VIEW_W * 4, VIEW_H}, {}, {0, 0.5f});
    for (int i = 0; i < 4; ++i)
        EnsureRect(GameObject::Create("Page", contentGo))
            ->Place({0, 0.5f}, {VIEW_W, VIEW_H}, {VIEW_W * i, 0}, {0, 0.5f});
    auto* pv = view->AddComponent<VLPageView>();
    pv->content = EnsureRect(contentGo);
    // Attached before the first frame, so the page count is not known yet; the dots are there once
    // that frame has initialised the view.
    pv->SetPageIndicator(indicator);
    uitest::Frames(1);

    Transform* dots = indicatorGo->GetTransform();
    // An assertion rather than an expectation, because the loop below fetches four children by
    // index.
    ASSERT_EQ(dots->ChildCount(), 4);
    // Dots 20 wide with 10 between them sit 30 apart and span 4 x 20 + 3 x 10 = 110. The first
    // centre is at -55 + 10 = -45, and the row is symmetrical about 0.
    const float expected[] = {-45, -15, 15, 45};
    for (int i = 0; i < 4; ++i) {
        auto* dot = dots->GetChild(i)->GetGameObject();
        EXPECT_EQ(dot->GetName(), "PageItem");
        EXPECT_FLOAT_EQ(dot->GetComponent<RectTransform>()->anchoredPosition.x, expected[i]);
        EXPECT_EQ(dot->GetComponent<RectTransform>()->sizeDelta, (Vec2{20, 20}));
        EXPECT_EQ(dot->GetComponent<Image>()->sprite, i == 0 ? indicator->selectedState : indicator->defaultState);
    }
    EXPECT_EQ(indicator->iPage(), pv);

    // The tap skips two pages, from 0 to 3. Both the new dot and the old one are checked, since a
    // turn has to swap two sprites.
    UITree::Tap(dots->GetChild(3)->GetGameObject());
    uitest::Flush();
    EXPECT_EQ(pv->currentPage(), 3);
    EXPECT_EQ(dots->GetChild(3)->GetGameObject()->GetComponent<Image>()->sprite, indicator->selectedState);
    EXPECT_EQ(dots->GetChild(0)->GetGameObject()->GetComponent<Image>()->sprite, indicator->defaultState);

    // A page turned by a swipe moves the selection too.
    Settle(pv);
    // Dragging right goes to the previous page, from 3 to 2.
    InputSimulator::Drag(CENTRE, CENTRE + Vec2{60, 0}, 6);
    uitest::Flush();
    EXPECT_EQ(pv->currentPage(), 2);
    EXPECT_EQ(indicator->SelectedPage(), 2);
}

TEST_F(VLPageIndicatorTest, WithoutBothSpritesBuildsNothingAndThePagesStillTurn) {
    auto* indicatorGo = GameObject::Create("Indicator", canvas);
    EnsureRect(indicatorGo);
    auto* indicator = indicatorGo->AddComponent<VLPageIndicator>();
    // Only the normal sprite is set and selectedState is left unset, which is enough for the
    // indicator to create no dots.
    indicator->defaultState = Sprite::MakeShape("Dot", SpriteShape::Circle, {20, 20}, Color::White());
    auto* view = uitest::MakeBox(canvas, "Pages", VIEW_X, VIEW_Y, VIEW_W, VIEW_H);
    auto* contentGo = GameObject::Create("Content", view);
    EnsureRect(contentGo)->Place({0, 0.5f}, {VIEW_W * 2, VIEW_H}, {}, {0, 0.5f});
    for (int i = 0; i < 2; ++i)
        EnsureRect(GameObject::Create("Page", contentGo))
            ->Place({0, 0.5f}, {VIEW_W, VIEW_H}, {VIEW_W * i, 0}, {0, 0.5f});
    auto* pv = view->AddComponent<VLPageView>();
    pv->content = EnsureRect(contentGo);
    pv->SetPageIndicator(indicator);
    uitest::Frames(1);
    EXPECT_EQ(indicatorGo->GetTransform()->ChildCount(), 0);
    // The turn to page 1 is reported to an indicator that has no dot to select, and must still go
    // through.
    InputSimulator::Drag(CENTRE, CENTRE - Vec2{60, 0}, 6);
    uitest::Flush();
    EXPECT_EQ(pv->currentPage(), 1);
}

TEST_F(VLEventTriggerListenerTest, ReportsPointerEventsWithItsObject) {
    auto* box = uitest::MakeBox(canvas, "Box", 50, 50, 100, 100);
    auto* listener = VLEventTriggerListener::Get(box);
    // Get() returns the existing listener on a second call, so handlers added through separate
    // calls end up on the same one.
    EXPECT_EQ(VLEventTriggerListener::Get(box), listener) << "one listener per object";
    std::vector<std::string> heard;
    // Makes a handler that notes its label and checks that the event names the box. It holds heard
    // by reference, so the list must outlive the taps.
    auto record = [&heard, box](const char* what) {
        return [&heard, box, what](GameObject* go, PointerEventData&) {
            EXPECT_EQ(go, box);
            heard.push_back(what);
        };
    };
    listener->OnDown.AddListener(record("down"));
    listener->OnUp.AddListener(record("up"));
    // The handle is kept because it is what removes this one handler later.
    auto click = listener->OnClick.AddListener(record("click"));
    InputSimulator::Tap({100, 100});
    uitest::Flush();
    // The order matters as well as the content: a click is reported after the release that
    // completes it.
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up", "click"}));

    listener->OnClick.Remove(click);
    heard.clear();
    InputSimulator::Tap({100, 100});
    uitest::Flush();
    // Removing the click handler leaves the other two working.
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));

    EXPECT_TRUE(listener->IsRaycastValid());
    // The query follows this field directly, with no frame in between.
    listener->RaycasetValid = false;
    EXPECT_FALSE(listener->IsRaycastValid());
}

} // namespace
