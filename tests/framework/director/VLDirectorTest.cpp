/*
 * Starts the real director against fixture folders and checks what it sets up: screen adaptation,
 * the hidden host and UI canvas, the main camera after a scene change, the scheduler and the
 * application tags. The fixture registers a launch class that only counts its calls and points
 * Resources at a good configuration; the failure tests switch to a broken one before Create.
 * Director, scenes, singletons and application are global, so they are reset around each test.
 * Screen size is set before Create in tests that depend on it, because the adaptation is taken
 * from it.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingletonRegistry.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/director/VLCanvasMatch.h"
#include "framework/director/VLDirector.h"
#include "framework/director/VLLaunchApp.h"
#include "framework/director/VLLayoutSafeArea.h"
#include "framework/director/VLRoutineManager.h"
#include "framework/event/VLEventManager.h"
#include "framework/schedule/VLSchedule.h"
#include "framework/ui/VLUICanvas.h"

namespace {

const std::string FIXTURES = std::string(MS_SOURCE_DIR) + "/tests/fixtures";
// Counts launches across the process, so SetUp sets it back to 0.
int g_StartUps = 0;

struct ProbeLaunch : VLLaunchApp {
    void StartUp() override { ++g_StartUps; }
};

class VLDirectorTest : public ::testing::Test {
protected:
    // Registration has to follow Clean(), which empties the launch registry.
    void SetUp() override {
        Clean();
        VLLaunchApp::Register("Tests", "ProbeLaunch", [] { return std::make_unique<ProbeLaunch>(); });
        eng::Resources::SetRoot(FIXTURES + "/director/good");
        g_StartUps = 0;
    }
    // The resource root and the screen size are global too. They go back to the real assets and to
    // 640 x 1136 for the tests that follow.
    void TearDown() override {
        Clean();
        eng::Resources::SetRoot(std::string(MS_SOURCE_DIR) + "/assets");
        eng::Screen::SetSize(640, 1136);
    }
    static void Clean() {
        VLDirector::Reset();
        eng::SceneManager::Reset();
        eng::SingletonRegistry::ResetAll();
        eng::Application::Get().Reset();
        VLLaunchApp::ClearRegistry();
    }
};

TEST_F(VLDirectorTest, AdaptationRules) {
    // Screen size in pixels and rule, then the expected results. A match of 0 means by width and 1
    // by height.
    struct Case {
        float w, h;
        ScreenAdaptationEnum rule;
        float match, scale, camera;
    };
    // The reference is 640 x 1136. By width the scale is 640 / W and the camera size (H / W) *
    // 3.2; by height they are 1136 / H and 5.68, which is 1136 / 200. For 1536 x 2048, FixHeight
    // gets 1136 * 1536 / 2048 = 852, at least 640, so height is matched. For 2400 x 1080, FixWidth
    // compares 2.22 with 1136 / 640 = 1.775 and changes to height, while 2048 x 1536 gives 1.33
    // and stays with width.
    const Case cases[] = {
        // 1136 * 1080 / 1920 = 639 < 640: matched by width.
        {1080, 1920, ScreenAdaptationEnum::FixHeight, 0.0f, 640.0f / 1080.0f, (1920.0f / 1080.0f) * 640.0f / 200.0f},
        {1536, 2048, ScreenAdaptationEnum::FixHeight, 1.0f, 1136.0f / 2048.0f, 5.68f},
        // Portrait with FixWidth matches width unless W / H exceeds RY / RX.
        {1080, 1920, ScreenAdaptationEnum::FixWidth, 0.0f, 640.0f / 1080.0f, (1920.0f / 1080.0f) * 3.2f},
        {1536, 2048, ScreenAdaptationEnum::FixWidth, 0.0f, 640.0f / 1536.0f, (2048.0f / 1536.0f) * 3.2f},
        {2400, 1080, ScreenAdaptationEnum::FixWidth, 1.0f, 1136.0f / 1080.0f, 5.68f},
        {2048, 1536, ScreenAdaptationEnum::FixWidth, 0.0f, 640.0f / 2048.0f, 0.75f * 3.2f},
        // Exactly the reference aspect: FixHeight matches height (>=), FixWidth width (>).
        {640, 1136, ScreenAdaptationEnum::FixHeight, 1.0f, 1.0f, 5.68f},
        {640, 1136, ScreenAdaptationEnum::FixWidth, 0.0f, 1.0f, 5.68f},
    };
    for (const auto& c : cases) {
        auto a = VLDirector::ComputeAdaptation(c.w, c.h, 640, 1136, c.rule);
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " rule " << static_cast<int>(c.rule));
        EXPECT_EQ(a.matchWidthOrHeight, c.match);
        EXPECT_NEAR(a.uiScale, c.scale, 1e-6f);
        EXPECT_NEAR(a.cameraSize, c.camera, 1e-4f);
    }
}

TEST_F(VLDirectorTest, SafeAreaOffsetsInReferenceUnits) {
    // 1080 x 2340, safe area from 80 px above the bottom to 100 px below the top, matched by width.
    auto o = VLLayoutSafeArea::Compute({0, 80, 1080, 2340 - 180}, 1080, 2340, 640.0f / 1080.0f);
    // One reference unit is 1080 / 640 = 1.6875 px, so the 80 px at the bottom become 47.4 units
    // and the 100 px at the top 59.3. The upper offset is negative because it points inward from
    // the top edge.
    EXPECT_NEAR(o.offsetMin.y, 47.4f, 0.05f);
    EXPECT_NEAR(o.offsetMax.y, -59.3f, 0.05f);
    EXPECT_FLOAT_EQ(o.offsetMin.x, 0.0f);
    EXPECT_FLOAT_EQ(o.offsetMax.x, 0.0f);
}

// One Create call does the whole start: it computes the adaptation, builds the host and canvas,
// creates the framework singletons and calls the launch class once.
TEST_F(VLDirectorTest, StartUpCreatesHostCanvasAndRunsLaunchOnce) {
    eng::Screen::SetSize(1536, 2048);
    VLDirector* d = VLDirector::Create();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(g_StartUps, 1);
    EXPECT_FLOAT_EQ(d->UIScale(), 1136.0f / 2048.0f);
    EXPECT_FLOAT_EQ(d->MatchWidthOrHeight(), 1.0f);
    ASSERT_NE(d->Root(), nullptr);
    EXPECT_TRUE(d->Root()->GetGameObject()->IsHiddenInHierarchy());
    // The host sits in the persistent scene, so loading another scene does not take it away.
    EXPECT_EQ(d->Root()->GetGameObject()->GetScene(), eng::SceneManager::GetPersistentScene());
    ASSERT_NE(d->UICanvas(), nullptr);
    EXPECT_TRUE(d->UICanvas()->IsInitialised());
    EXPECT_NE(d->UICanvas()->Root(), nullptr);
    EXPECT_NE(VLRoutineManager::SP(), nullptr);
}

// Components added after the start take their values from the running director: VLCanvasMatch as
// soon as it is added, VLLayoutSafeArea when it starts in the next frame.
TEST_F(VLDirectorTest, AddedComponentsMatchTheCanvasAndKeepARectangleInTheSafeArea) {
    eng::Screen::SetSize(1080, 2340);
    eng::Screen::SetSafeArea({0, 80, 1080, 2340 - 180});
    VLDirector* d = VLDirector::Create();
    ASSERT_NE(d->UICanvas(), nullptr);
    auto* ui = d->UICanvas()->GetGameObject()->GetComponent<eng::Canvas>();
    ASSERT_NE(ui, nullptr);
    EXPECT_NE(d->UICanvas()->GetGameObject()->GetComponent<VLCanvasMatch>(), nullptr) << "the template uses it";
    EXPECT_FLOAT_EQ(ui->matchWidthOrHeight, d->MatchWidthOrHeight());

    auto* other = eng::GameObject::Create("OtherCanvas");
    eng::EnsureRect(other);
    auto* canvas = other->AddComponent<eng::Canvas>();
    // This screen is matched by width, which is 0, so 0.5 can only disappear if the component
    // writes the value.
    canvas->matchWidthOrHeight = 0.5f;
    other->AddComponent<VLCanvasMatch>();
    EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight, d->MatchWidthOrHeight());
    EXPECT_EQ(canvas->referenceResolution, d->EngineConfig().ReferenceResolution());

    auto* panel = eng::GameObject::Create("Panel", other);
    eng::EnsureRect(panel)->Stretch();
    // An odd position, to show below that fitting the rectangle leaves the transform's local
    // position as it was.
    panel->GetTransform()->SetLocalPosition({3, 4, 5});
    panel->AddComponent<VLLayoutSafeArea>();
    eng::Application::Get().RunFrame(0.016f); // the component starts
    auto* rect = panel->GetComponent<eng::RectTransform>();
    auto want = VLLayoutSafeArea::Compute(eng::Screen::SafeArea(), 1080, 2340, d->UIScale());
    EXPECT_NEAR(rect->OffsetMin().x, want.offsetMin.x, 1e-3f);
    EXPECT_NEAR(rect->OffsetMin().y, want.offsetMin.y, 1e-3f);
    EXPECT_NEAR(rect->OffsetMax().x, want.offsetMax.x, 1e-3f);
    EXPECT_NEAR(rect->OffsetMax().y, want.offsetMax.y, 1e-3f);
    // The literal value keeps the check from resting on Compute() alone: 80 px / 1.6875 = 47.4.
    EXPECT_NEAR(rect->OffsetMin().y, 47.4f, 0.05f);
    EXPECT_EQ(panel->GetTransform()->GetLocalPosition(), (eng::Vec3{3, 4, 5}));
    eng::Screen::ClearSafeArea();
}

// After each load the director finds the camera tagged MainCamera, sets it up, hands it to the UI
// canvas and calls the scene-ready methods.
TEST_F(VLDirectorTest, SceneChangeSetsUpTheMainCameraOnce) {
    VLDirector* d = VLDirector::Create();
    int ready = 0;
    VLDirector::AddSceneIsReadyMethod([&] { ++ready; });
    // This camera starts with settings the director must change (perspective, z = 3) and with one
    // it must keep, its own raycaster limited to 5 hits.
    eng::SceneManager::RegisterScene("WithCamera", [](eng::Scene&) {
        auto* cam = eng::GameObject::Create("cam");
        cam->SetTag("MainCamera");
        cam->AddComponent<eng::Camera>()->SetOrthographic(false);
        cam->AddComponent<eng::Physics2DRaycaster>()->SetMaxRayIntersections(5);
        cam->GetTransform()->SetPosition({1, 2, 3});
    });
    eng::SceneManager::RegisterScene("Bare", [](eng::Scene&) {
        auto* cam = eng::GameObject::Create("cam");
        cam->SetTag("MainCamera");
        cam->AddComponent<eng::Camera>();
    });
    d->LoadScene("WithCamera");
    // LoadScene only requests the change. The load and the camera setup happen here, without
    // running a frame.
    eng::SceneManager::ProcessPendingLoad();
    eng::Camera* cam = d->MainCamera();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(d->CurScene()->GetName(), "WithCamera");
    EXPECT_TRUE(cam->IsOrthographic());
    EXPECT_FLOAT_EQ(cam->GetOrthographicSize(), d->CameraSize());
    EXPECT_FLOAT_EQ(cam->GetFarClipPlane(), 1010.0f);
    // Only z is forced to -10; the scene's own x and y are kept.
    EXPECT_EQ(cam->GetTransform()->GetPosition(), (eng::Vec3{1, 2, -10}));
    EXPECT_EQ(d->UICanvas()->GetCamera(), cam);
    auto* go = cam->GetGameObject();
    int raycasters = 0;
    for (const auto& c : go->GetComponents()) raycasters += dynamic_cast<eng::Physics2DRaycaster*>(c.get()) ? 1 : 0;
    EXPECT_EQ(raycasters, 1) << "an existing raycaster is kept, not doubled";
    EXPECT_EQ(go->GetComponent<eng::Physics2DRaycaster>()->GetMaxRayIntersections(), 5);
    d->LoadScene("Bare");
    eng::SceneManager::ProcessPendingLoad();
    ASSERT_NE(d->MainCamera(), nullptr);
    // A camera without a raycaster gets one, with a limit of 32 hits.
    EXPECT_EQ(d->MainCamera()->GetGameObject()->GetComponent<eng::Physics2DRaycaster>()->GetMaxRayIntersections(), 32);
    EXPECT_EQ(ready, 2);
}

// The configuration is read first, so without it Create throws before any framework singleton or
// launch call exists.
TEST_F(VLDirectorTest, MissingConfigurationStopsWithItsText) {
    eng::Resources::SetRoot(FIXTURES + "/cli/no_config");
    try {
        VLDirector::Create();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // The message says that the Resources folder holds no engine configuration file.
        EXPECT_STREQ(e.what(), "Resources文件夹下没有引擎配置文件!");
    }
    EXPECT_EQ(VLRoutineManager::SP(), nullptr) << "no framework singleton is created";
    EXPECT_EQ(g_StartUps, 0);
}

// The launch class is looked up last. Its absence still throws, but the singletons and the UI
// canvas are already there.
TEST_F(VLDirectorTest, MissingLaunchClassStopsAfterTheSingletons) {
    eng::Resources::SetRoot(FIXTURES + "/cli/no_launch");
    try {
        VLDirector::Create();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // The message says that no launch class has been set for the game.
        EXPECT_STREQ(e.what(), "你没有设置游戏启动类!");
    }
    EXPECT_NE(VLRoutineManager::SP(), nullptr);
    EXPECT_NE(VLDirector::SP()->UICanvas(), nullptr);
}

// Records the tags it receives and insists that they come without arguments.
struct TagLog {
    std::vector<std::string> tags;
    void On(const std::string& tag, const VLArgs& args) {
        EXPECT_TRUE(args.Empty());
        tags.push_back(tag);
    }
};

// Going to the background takes both lost focus and pause, coming back takes both focus and
// resume. One notification alone, or a mixed state, sends nothing.
TEST_F(VLDirectorTest, LifecycleNotificationsBecomeTags) {
    VLDirector::Create();
    TagLog log;
    for (const char* tag : {VLDirector::Application_EnterBackground, VLDirector::Application_EnterForeground,
                            VLDirector::Application_Exite}) {
        VLEventManager::SP()->AddEvent(tag, VLEventHandler(&log, &TagLog::On), &log);
    }
    auto& app = eng::Application::Get();
    app.NotifyPause(true); // still focused: nothing
    EXPECT_TRUE(log.tags.empty());
    app.NotifyFocus(false);
    app.NotifyPause(true);
    app.NotifyFocus(true);
    app.NotifyPause(false);
    app.NotifyFocus(false);
    app.NotifyPause(false); // unfocused and resumed: nothing
    EXPECT_EQ(log.tags, (std::vector<std::string>{"Application_EnterBackground", "Application_EnterForeground"}));
    log.tags.clear();
    eng::Application::Options o;
    o.fixedDt = 0.1f;
    // One frame makes Run() return by itself, which takes the quitting path.
    o.maxFrames = 1;
    app.Configure(o);
    app.Run(); // quitting sends the background tag, never the exit tag
    EXPECT_EQ(log.tags, std::vector<std::string>{"Application_EnterBackground"});
}

struct Ticker {
    std::vector<float> dts;
    void Tick(float dt) { dts.push_back(dt); }
};

// The scheduler gets exactly the time step of each frame, in order and once per frame.
TEST_F(VLDirectorTest, MainLoopDrivesTheSchedulerEachFrame) {
    VLDirector::Create();
    Ticker t;
    VLSchedule::SP()->AddScheduleEntry(VLLoopHandler(&t, &Ticker::Tick), &t, false);
    auto& app = eng::Application::Get();
    app.RunFrame(0.25f);
    app.RunFrame(0.5f);
    EXPECT_EQ(t.dts, (std::vector<float>{0.25f, 0.5f}));
    // The entry points at t on the stack, so it is removed before t goes. One more frame then runs
    // the loop without it.
    VLSchedule::SP()->RemoveAllSchedule(&t);
    app.RunFrame(0.5f);
}

} // namespace
