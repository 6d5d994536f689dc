/*
 * Checks the parsing of window sizes and screenshot targets, then a real window's drawing from
 * frame to frame. The window tests read two things after each frame: the platform's count of drawn
 * frames and the renderer's record of what was damaged. They differ on purpose, since a frame in
 * which nothing changed still counts as drawn by the platform while the renderer touches no
 * pixels. Application, scenes and screen size are global, so the fixture restores them around each
 * test.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingletonRegistry.h"
#include "engine/input/InputSimulator.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

using namespace eng;

namespace {

TEST(PlatformTest, ParsesWindowSizesAndScreenshotTargets) {
    int w = 0, h = 0;
    EXPECT_TRUE(Platform::ParseSize("540x960", &w, &h));
    EXPECT_EQ(w, 540);
    EXPECT_EQ(h, 960);
    // Sizes need two whole numbers with nothing after them, and ones that are too small or too
    // large are refused as well.
    for (const char* bad : {"540", "x960", "540x", "540x96o", "-5x100", "10x10", "99999x100"}) {
        EXPECT_FALSE(Platform::ParseSize(bad, &w, &h)) << bad;
    }
    std::string f;
    double s = 0;
    EXPECT_TRUE(Platform::ParseScreenshot("out.png", &f, &s));
    EXPECT_EQ(f, "out.png");
    // A negative time tells the caller that no time was given, which is why a negative one in the
    // text is refused below.
    EXPECT_LT(s, 0);
    // The last @ separates the time, so a file name may contain one itself.
    EXPECT_TRUE(Platform::ParseScreenshot("shots/a@b.png@2.5", &f, &s));
    EXPECT_EQ(f, "shots/a@b.png");
    EXPECT_DOUBLE_EQ(s, 2.5);
    for (const char* bad : {"", "@2", "a.png@", "a.png@x", "a.png@-1"})
        EXPECT_FALSE(Platform::ParseScreenshot(bad, &f, &s)) << bad;
}

} // namespace

namespace {

// The window (SDL's dummy video driver in tests) draws what changes, and nothing while nobody
// can see it.
class PlatformWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Reset();
        SingletonRegistry::ResetAll();
        Application::Get().Reset();
        InputSimulator::Reset();
        PlatformOptions o;
        o.headless = false;
        o.width = 160;
        o.height = 120;
        ASSERT_TRUE(Platform::Start(o));
        auto* cam = GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        // The size is half the visible height: 120 px over 1.2 units.
        cam->AddComponent<Camera>()->SetOrthographicSize(0.6f); // 100 px per unit
        auto* go = GameObject::Create("Bar");
        bar = go->AddComponent<SpriteRenderer>();
        bar->SetSprite(Sprite::MakeShape("Bar", SpriteShape::Rect, {40, 10}, Color(0, 1, 0)));
    }
    void TearDown() override {
        // Lifts the pause before stopping, so a test that ended while minimised can't leave the
        // application paused.
        Application::Get().NotifyPause(false);
        Platform::Stop();
        SceneManager::Reset();
        Application::Get().Reset();
        Screen::SetSize(640, 1136);
    }
    static void Frame() { Application::Get().RunFrame(1.0f / 60.0f); }
    SpriteRenderer* bar = nullptr;
};

TEST_F(PlatformWindowTest, DrawsWhatChangesAndNothingWhileMinimised) {
    Platform::CommandLine(); // the boot reads it again after start-up (the first scene's name)
    Frame();
    EXPECT_EQ(Platform::DrawnFrames(), 1) << "a window draws without being asked";
    EXPECT_TRUE(Renderer::LastDamage().whole);
    Frame();
    EXPECT_EQ(Platform::DrawnFrames(), 2);
    EXPECT_FALSE(Renderer::LastDamage().drawn) << "nothing changed, nothing drawn";
    bar->GetTransform()->SetPosition({0.3f, 0, 0});
    Frame();
    EXPECT_TRUE(Renderer::LastDamage().drawn);
    EXPECT_FALSE(Renderer::LastDamage().whole);

    Application::Get().NotifyFocus(false);
    Application::Get().NotifyPause(true); // minimised
    // Taken after the pause, so the frames below are measured against it whatever was drawn
    // earlier.
    const int64_t before = Platform::DrawnFrames();
    bar->GetTransform()->SetPosition({-0.3f, 0, 0});
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(Platform::DrawnFrames(), before) << "a minimised window draws nothing";
    Application::Get().NotifyFocus(true);
    Application::Get().NotifyPause(false);
    Frame();
    EXPECT_EQ(Platform::DrawnFrames(), before + 1);
    EXPECT_TRUE(Renderer::LastDamage().drawn) << "the move made while minimised shows on restoring";
    SDL_Surface* s = Renderer::ReadPixels();
    // The bar's centre at x -0.3 lies 30 px left of the middle: column 80 - 30 = 50, row 60. The
    // pitch is in bytes, hence the division by 4, and the mask drops the top byte so that only the
    // colour is compared.
    const uint32_t left = static_cast<uint32_t*>(s->pixels)[60 * s->pitch / 4 + 50] & 0xFFFFFF;
    SDL_FreeSurface(s);
    EXPECT_EQ(left, 0x00FF00u);
}

} // namespace
