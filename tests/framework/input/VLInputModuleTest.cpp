/*
 * Feeds simulated taps, keys and touches through the input module and checks which UI or world
 * object receives them. The fixture builds a new world for each test: a canvas for UI objects, and
 * a camera with a VL2DRaycaster that finds colliders. Tests queue their input first and then run
 * frames, because nothing is delivered until a frame takes it from the queue. Assertions before
 * that would see the old state. Recorder components and listener counters show where an event
 * ended up.
 */
#include <gtest/gtest.h>

#include "engine/input/Collider2D.h"
#include "engine/input/EventSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/input/VL2DRaycaster.h"
#include "framework/input/VLBanChildrenTouch.h"
#include "framework/input/VLInputModule.h"
#include "support/UITestScene.h"

using namespace eng;

namespace {

// Counts what reaches an object.
class Recorder : public Component, public IPointerDownHandler, public IPointerClickHandler {
public:
    int downs = 0, clicks = 0, lastClickCount = 0;
    void OnPointerDown(PointerEventData&) override { ++downs; }
    void OnPointerClick(PointerEventData& e) override {
        ++clicks;
        // Copied out of the event so that a test can read it after the frame is over.
        lastClickCount = e.clickCount;
    }
};

// A filter with a fixed answer, used to put accepting and refusing filters on the same object.
class AlwaysFilter : public Component, public IVLRaycastFilter {
public:
    explicit AlwaysFilter(bool v) : valid(v) {}
    bool valid;
    bool IsRaycastValid() override { return valid; }
};

class VLInputModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        uitest::StartHeadless();
        auto* host = GameObject::Create("VLDirectorGo");
        module = host->AddComponent<VLInputModule>();
        canvas = uitest::MakeCanvas();
        auto* camGo = GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        auto* cam = camGo->AddComponent<Camera>();
        // The orthographic size is half the view height, so 2 x 5.68 = 11.36 units fill 1136
        // pixels. A 1x1 box at the origin covers 100 x 100 pixels around the screen centre.
        cam->SetOrthographicSize(5.68f); // 100 px per unit on a 1136 px tall screen
        // Moved back so that objects at z 0 lie in front of the camera.
        camGo->GetTransform()->SetPosition({0, 0, -10});
        camGo->AddComponent<VL2DRaycaster>()->SetMaxRayIntersections(32);
        uitest::Frames(1);
    }
    void TearDown() override { uitest::ResetWorld(); }

    // A world object at (x, y) world units with a 1x1 box, drawn in the given order.
    GameObject* WorldObject(const std::string& name, float x, float y, int order) {
        auto* go = GameObject::Create(name);
        go->GetTransform()->SetPosition({x, y, 0});
        go->AddComponent<BoxCollider2D>();
        // Objects at the same place are told apart by this order: the higher one is drawn on top
        // and is hit first.
        go->AddComponent<SpriteRenderer>()->SetSortingOrder(order);
        return go;
    }

    VLInputModule* module = nullptr;
    GameObject* canvas = nullptr;
};

// Screen point of the world origin: the camera centres it.
const Vec2 WORLD_ORIGIN{320, 568};

TEST_F(VLInputModuleTest, ClickReachesButtonButNotThroughBlockingGroup) {
    int open = 0, blocked = 0;
    uitest::MakeButton(canvas, "Open", 20, 20, 200, 100, &open);
    auto* panel = GameObject::Create("Panel", canvas);
    EnsureRect(panel)->Stretch();
    auto* group = panel->AddComponent<CanvasGroup>();
    // With this off, nothing under the group can be hit, so the second tap below reaches no button
    // although it falls inside Hidden, which covers x 300 to 500 and y 300 to 400.
    group->blocksRaycasts = false;
    uitest::MakeButton(panel, "Hidden", 300, 300, 200, 100, &blocked);

    InputSimulator::Tap({100, 70});
    InputSimulator::Tap({400, 350});
    uitest::Flush();
    EXPECT_EQ(open, 1);
    EXPECT_EQ(blocked, 0);

    // The same tap now lands, which shows that the flag and not the position made the first one
    // miss.
    group->blocksRaycasts = true;
    InputSimulator::Tap({400, 350});
    uitest::Flush();
    EXPECT_EQ(blocked, 1);
}

TEST_F(VLInputModuleTest, NonInteractableGroupStopsClicksButStillBlocks) {
    int under = 0, top = 0;
    // Fills the whole 640 x 1136 screen, so the tap at (150, 150) is inside both buttons and would
    // show up here if the press fell through.
    uitest::MakeButton(canvas, "Under", 0, 0, 640, 1136, &under);
    auto* panel = GameObject::Create("Panel", canvas);
    EnsureRect(panel)->Stretch();
    panel->AddComponent<CanvasGroup>()->interactable = false;
    uitest::MakeButton(panel, "Top", 100, 100, 200, 100, &top);
    InputSimulator::Tap({150, 150});
    uitest::Flush();
    EXPECT_EQ(top, 0);
    EXPECT_EQ(under, 0); // the top button still catches the press
}

// An object with filters is skipped only when none of them accepts. One without filters, like
// Back, can always be hit.
TEST_F(VLInputModuleTest, WorldObjectWhoseOnlyFilterRefusesIsSkipped) {
    auto* front = WorldObject("Front", 0, 0, 10);
    auto* back = WorldObject("Back", 0, 0, 0);
    auto* frontRec = front->AddComponent<Recorder>();
    auto* backRec = back->AddComponent<Recorder>();
    auto* filter = front->AddComponent<AlwaysFilter>(false);

    // Front has the higher sorting order and would win this tap, but its single filter says no, so
    // the press goes on to Back.
    InputSimulator::Tap(WORLD_ORIGIN);
    uitest::Flush();
    EXPECT_EQ(frontRec->downs, 0);
    EXPECT_EQ(backRec->downs, 1);

    // Two filters, one refusing and one accepting: the object is hit.
    front->AddComponent<AlwaysFilter>(true);
    InputSimulator::Tap(WORLD_ORIGIN);
    uitest::Flush();
    EXPECT_EQ(frontRec->downs, 1);
    // Still 1 from the first tap: once Front accepts, the press stops there.
    EXPECT_EQ(backRec->downs, 1);
    (void)filter;
}

TEST_F(VLInputModuleTest, UiSitsInFrontOfTheWorld) {
    auto* obj = WorldObject("Monster", 0, 0, 0);
    auto* rec = obj->AddComponent<Recorder>();
    int clicks = 0;
    // Covers x 220 to 420 and y 518 to 618, centred on the point where the world object appears,
    // so both compete for one tap.
    uitest::MakeButton(canvas, "Hud", 220, 518, 200, 100, &clicks);
    InputSimulator::Tap(WORLD_ORIGIN);
    uitest::Flush();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(rec->downs, 0);
}

TEST_F(VLInputModuleTest, BanSwallowsEverythingAndClearingResumes) {
    int clicks = 0;
    uitest::MakeButton(canvas, "B", 0, 0, 300, 300, &clicks);
    auto* obj = WorldObject("Monster", 0, 0, 0);
    auto* rec = obj->AddComponent<Recorder>();
    auto* sel = uitest::MakeButton(canvas, "Sel", 400, 0, 100, 100, nullptr);
    // Gives the Left key something to act on. B lies to the left of Sel, so a key that got past
    // the ban could move the selection.
    EventSystem::Get().SetSelectedGameObject(sel->GetGameObject());

    module->SetBan(true);
    InputSimulator::Tap({100, 100});
    InputSimulator::Tap(WORLD_ORIGIN);
    InputSimulator::PressKey(Key::Left);
    // The queued input has to be used up while the ban holds, or it would be delivered after the
    // ban is lifted and spoil the click count below.
    uitest::Flush();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(rec->downs, 0);
    EXPECT_EQ(EventSystem::Get().CurrentSelectedGameObject(), sel->GetGameObject());
    EXPECT_EQ(module->GetCurPointerData(PointerInputModule::kMouseLeftId), nullptr); // records untouched

    module->SetBan(false);
    InputSimulator::Tap({100, 100});
    uitest::Flush();
    EXPECT_EQ(clicks, 1);
}

TEST_F(VLInputModuleTest, BanChildrenTouchRefusesTheBranch) {
    int clicks = 0;
    auto* panel = GameObject::Create("Panel", canvas);
    EnsureRect(panel)->Stretch();
    auto* ban = panel->AddComponent<VLBanChildrenTouch>();
    uitest::MakeButton(panel, "B", 0, 0, 300, 300, &clicks);
    // The ban sits on the parent, yet it is the child button that stops receiving taps. Clearing
    // it restores them without rebuilding anything.
    ban->SetIsBan(true);
    InputSimulator::Tap({100, 100});
    uitest::Flush();
    EXPECT_EQ(clicks, 0);
    ban->SetIsBan(false);
    InputSimulator::Tap({100, 100});
    uitest::Flush();
    EXPECT_EQ(clicks, 1);
}

TEST_F(VLInputModuleTest, ClickCountCountsTapsWithinThreeTenths) {
    auto* box = uitest::MakeBox(canvas, "Box", 0, 0, 300, 300);
    auto* rec = box->AddComponent<Recorder>();
    auto& app = Application::Get();
    // Makes two clicks whose presses are two frames of half seconds apart, and returns the click
    // count carried by the second. Frame times are passed in by hand, so the gap doesn't depend on
    // the speed of the machine.
    auto tapPair = [&](float half) {
        // press, release after half, press again after another half, release.
        Input::SetMousePosition({100, 100});
        InputSimulator::Queue([] { Input::SetMouseButton(0, true); });
        // The long first frame sets this press apart from any click before it, so the pair starts
        // counting at 1.
        app.RunFrame(0.5f);
        InputSimulator::Queue([] { Input::SetMouseButton(0, false); });
        app.RunFrame(half);
        InputSimulator::Queue([] { Input::SetMouseButton(0, true); });
        app.RunFrame(half);
        InputSimulator::Queue([] { Input::SetMouseButton(0, false); });
        app.RunFrame(0.01f);
        return rec->lastClickCount;
    };
    // 2 x 0.145 = 0.29 is under the limit and makes a double click. The next pair, at 2 x 0.15 =
    // 0.3, shows that the limit itself is already too late.
    EXPECT_EQ(tapPair(0.145f), 2); // 0.29 s apart
    app.RunFrame(1.0f);
    EXPECT_EQ(tapPair(0.15f), 1); // 0.3 s apart
    // Two pairs of two: a click that is too late for a double click still counts as a click.
    EXPECT_EQ(rec->clicks, 4);
}

TEST_F(VLInputModuleTest, KeyboardNavigationMovesSelection) {
    auto* a = uitest::MakeButton(canvas, "A", 100, 500, 100, 80, nullptr);
    auto* b = uitest::MakeButton(canvas, "B", 300, 500, 100, 80, nullptr);
    auto* c = uitest::MakeButton(canvas, "C", 100, 300, 100, 80, nullptr);
    int submitted = 0;
    b->AddListener([&] { ++submitted; });
    // B is to the right of A and C is below A. Starting from A, one Right reaches B, and from
    // there Left and then Down lead back over A to C.
    EventSystem::Get().SetFirstSelectedGameObject(a->GetGameObject());
    InputSimulator::PressKey(Key::Right);
    uitest::Flush();
    EXPECT_EQ(EventSystem::Get().CurrentSelectedGameObject(), b->GetGameObject());
    InputSimulator::PressKey(Key::Enter);
    uitest::Flush();
    EXPECT_EQ(submitted, 1);
    InputSimulator::PressKey(Key::Left);
    InputSimulator::PressKey(Key::Down);
    uitest::Flush();
    EXPECT_EQ(EventSystem::Get().CurrentSelectedGameObject(), c->GetGameObject());
}

TEST_F(VLInputModuleTest, LiftedFingerKeepsItsRecordUntilAllFingersLeave) {
    Input::SetTouchSupported(true);
    // Both fingers land in the same step, and the first lifts in the next one while the second
    // stays down.
    InputSimulator::Queue([] {
        Input::SetTouch(1, {100, 100}, TouchPhase::Began);
        Input::SetTouch(2, {200, 200}, TouchPhase::Began);
    });
    InputSimulator::Queue([] { Input::SetTouch(1, {100, 100}, TouchPhase::Ended); });
    uitest::Frames(2);
    uitest::Frames(1);
    // Finger 1 is already up, but its record is kept as long as finger 2 still touches.
    EXPECT_NE(module->GetCurPointerData(1), nullptr);
    EXPECT_NE(module->GetCurPointerData(2), nullptr);
    InputSimulator::TouchUp(2, {200, 200});
    uitest::Frames(2);
    EXPECT_EQ(module->GetCurPointerData(1), nullptr);
    EXPECT_EQ(module->GetCurPointerData(2), nullptr);
}

TEST_F(VLInputModuleTest, MouseIsIgnoredOnTouchDevices) {
    Input::SetTouchSupported(true);
    int clicks = 0;
    uitest::MakeButton(canvas, "B", 0, 0, 300, 300, &clicks);
    // Tap works the mouse, which the module leaves alone once touch is supported.
    InputSimulator::Tap({100, 100});
    uitest::Flush();
    EXPECT_EQ(clicks, 0);
}

} // namespace
