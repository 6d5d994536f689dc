// Frames drawn by what changed must be the frames a whole redraw makes, and a frame where nothing
// changed must draw and present nothing.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingletonRegistry.h"
#include "engine/input/InputSimulator.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/Text.h"

using namespace eng;

namespace {

// Sets up a 240 by 320 screen with a camera and a canvas, and gives the tests helpers to add
// sprites and panels and to compare pictures. World and canvas positions both map simply to
// pixels: the world origin is pixel (120, 160), and a canvas unit is one pixel. Tests change the
// scene, render, and then read either the damage record or the pixels.
class ChangedFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::Reset();
        SingletonRegistry::ResetAll();
        Application::Get().Reset();
        InputSimulator::Reset();
        PlatformOptions o;
        o.width = 240;
        o.height = 320;
        ASSERT_TRUE(Platform::Start(o));
        auto* cam = GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<Camera>();
        // Half the visible height: 320 px over 3.2 units.
        camera->SetOrthographicSize(1.6f); // 100 px per unit
        camera->SetBackgroundColor(Color::Hex(0x203040));
        canvasGo = GameObject::Create("Canvas");
        EnsureRect(canvasGo);
        auto* canvas = canvasGo->AddComponent<Canvas>();
        canvas->referenceResolution = {240, 320};
    }
    void TearDown() override {
        Platform::Stop();
        SceneManager::Reset();
        Application::Get().Reset();
        Screen::SetSize(640, 1136);
    }
    static std::vector<uint32_t> Pixels() {
        SDL_Surface* s = Renderer::ReadPixels();
        std::vector<uint32_t> out(static_cast<size_t>(s->w) * s->h);
        // Copied row by row because a surface's pitch may be wider than its visible pixels. The
        // result has no padding, so pixel (x, y) is at y * 240 + x.
        for (int y = 0; y < s->h; ++y)
            std::memcpy(&out[static_cast<size_t>(y) * s->w], static_cast<uint8_t*>(s->pixels) + y * s->pitch,
                        static_cast<size_t>(s->w) * 4);
        SDL_FreeSurface(s);
        return out;
    }
    // Draws the frame by changes, then whole, and says where the two pictures differ.
    ::testing::AssertionResult SameAsWholeRedraw() {
        RenderSystem::RenderFrame();
        // Must be read before the whole redraw, which overwrites the picture. That redraw also
        // leaves a complete frame behind, so an error in one comparison can't carry over into the
        // next.
        std::vector<uint32_t> changed = Pixels();
        Renderer::InvalidateAll();
        RenderSystem::RenderFrame();
        std::vector<uint32_t> whole = Pixels();
        for (size_t i = 0; i < whole.size(); ++i)
            if (changed[i] != whole[i])
                return ::testing::AssertionFailure()
                       << "pixel (" << i % 240 << ", " << i / 240 << ") is " << std::hex << changed[i]
                       << " drawn by changes, " << whole[i] << " drawn whole";
        return ::testing::AssertionSuccess();
    }
    // Shares its name with the engine's Sprite class. Sprite::MakeShape below still finds the
    // class, because a name before :: is looked up among types and namespaces only, not functions.
    SpriteRenderer* Sprite(const char* name, SpriteShape shape, Vec2 size, Color c, Vec3 pos, int order) {
        auto* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(pos);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->SetSprite(Sprite::MakeShape(name, shape, size, c));
        r->SetSortingOrder(order);
        return r;
    }
    // The position is a fraction of the parent, with (0.5, 0.5) its centre, while the size is in
    // canvas units.
    Image* Panel(const char* name, GameObject* parent, Vec2 at, Vec2 size, Color c) {
        auto* go = GameObject::Create(name, parent);
        EnsureRect(go)->Place(at, size);
        auto* img = go->AddComponent<Image>();
        img->color = c;
        return img;
    }
    Camera* camera = nullptr;
    GameObject* canvasGo = nullptr;
};

TEST_F(ChangedFrameTest, NothingChangedDrawsNothingAndAChangeAfterIdleShowsInTheNextFrame) {
    auto* bar = Sprite("Bar", SpriteShape::Rect, {60, 10}, Color(0, 1, 0), {0, 0, 0}, 1);
    Panel("Hud", canvasGo, {0.5f, 0.9f}, {200, 40}, Color(1, 1, 1, 0.8f));
    // Uses up the changes made by the set-up, so that the idle frames below start from a finished
    // picture.
    RenderSystem::RenderFrame();
    EXPECT_TRUE(Renderer::LastDamage().whole) << "the first frame is drawn whole";
    for (int i = 0; i < 30; ++i) {
        Application::Get().RunFrame(1.0f / 60.0f);
        ASSERT_FALSE(Renderer::LastDamage().drawn) << "an unchanged frame " << i << " drew";
    }
    bar->GetTransform()->SetLocalScale({0.5f, 1, 1}); // the health bar drops
    Application::Get().RunFrame(1.0f / 60.0f);
    // Kept as a copy, since the comparison at the end renders again.
    const FrameDamage d = Renderer::LastDamage();
    EXPECT_TRUE(d.drawn);
    EXPECT_FALSE(d.whole);
    // That is 1600 of the screen's 76800 pixels, enough for the old 60 by 10 bar with some margin.
    EXPECT_LE(d.pixels, 80 * 20) << "only about the bar is redrawn";
    // The bar covered columns 90 to 150 and now covers 105 to 135, so column 140 must have been
    // cleared.
    const uint32_t right = Pixels()[160 * 240 + 140] & 0xFFFFFF; // the part of the bar now gone
    EXPECT_EQ(right, 0x203040u) << "the shrunk bar's right end shows the background";
    EXPECT_TRUE(SameAsWholeRedraw());
}

TEST_F(ChangedFrameTest, EveryKindOfChangeDrawsWhatAWholeRedrawDraws) {
    // A room-like mix: overlapping sprites (one rotating, one scaled), world text, a HUD with
    // a clipped list, a filled bar, texts that change, and things that come and go.
    std::vector<SpriteRenderer*> sprites;
    sprites.push_back(Sprite("Floor", SpriteShape::RoundRect, {220, 300}, Color::Hex(0x806040), {0, 0, 0}, 0));
    sprites.push_back(Sprite("A", SpriteShape::Circle, {50, 50}, Color(1, 0, 0), {-0.5f, 0.3f, 0}, 2));
    sprites.push_back(Sprite("B", SpriteShape::RoundRect, {70, 40}, Color(0, 0, 1, 0.6f), {0.2f, 0.1f, 0}, 3));
    sprites.push_back(Sprite("C", SpriteShape::Rect, {30, 60}, Color(1, 1, 0), {0.6f, -0.6f, 0}, 4));
    auto* label = GameObject::Create("Label");
    auto* mesh = label->AddComponent<TextMesh>();
    mesh->SetText("+12");
    label->GetTransform()->SetPosition({0, -1.0f, 0});
    Panel("Top", canvasGo, {0.5f, 0.93f}, {230, 36}, Color(0.1f, 0.1f, 0.1f, 0.7f));
    auto* gold = GameObject::Create("Gold", canvasGo);
    EnsureRect(gold)->Place({0.3f, 0.93f}, {100, 30});
    auto* goldText = gold->AddComponent<Text>();
    goldText->SetText("100");
    goldText->Style().color = Color::White();
    auto* list = Panel("List", canvasGo, {0.7f, 0.3f}, {80, 90}, Color(1, 1, 1, 0.3f));
    list->GetGameObject()->AddComponent<RectMask>();
    auto* item = Panel("Item", list->GetGameObject(), {0.5f, 0.5f}, {70, 40}, Color(0.2f, 0.8f, 0.2f));
    auto* fill = Panel("Fill", canvasGo, {0.5f, 0.05f}, {200, 12}, Color(1, 0.5f, 0));
    fill->type = ImageType::Filled;
    fill->fillMethod = FillMethod::Horizontal;
    fill->sprite = Sprite::MakeShape("FillShape", SpriteShape::RoundRect, {200, 12}, Color::White());

    Random rng;
    // A fixed seed puts the coins in the same places on each run, so a failing frame can be
    // repeated.
    rng.InitState(42);
    std::vector<GameObject*> coins;
    for (int frame = 0; frame < 160; ++frame) {
        const float t = static_cast<float>(frame) / 60.0f;
        // One kind of change per frame, so the number of a failing frame tells which kind broke.
        // The 160 frames go through the eight kinds 20 times.
        switch (frame % 8) {
        case 0:
            sprites[1]->GetTransform()->SetPosition({-0.5f + 0.01f * static_cast<float>(frame % 40), 0.3f, 0});
            break;
        case 1:
            sprites[2]->GetTransform()->SetRotation(7.0f * static_cast<float>(frame));
            break;
        case 2:
            // The alpha steps through 0.5, 0.75 and 1, and the width through 1 to 1.4, on cycles
            // of different length so that the pairs vary.
            sprites[3]->SetColor(Color(1, 1, 0, 0.5f + 0.5f * static_cast<float>(frame % 3) / 2.0f));
            sprites[3]->GetTransform()->SetLocalScale({1.0f + 0.1f * static_cast<float>(frame % 5), 1, 1});
            break;
        case 3:
            goldText->SetText(std::to_string(100 + frame * 7));
            mesh->SetText("+" + std::to_string(frame));
            break;
        case 4:
            // Gives heights of about -0.17, 0.5 and 1.17 of the list: half out at the bottom,
            // inside, and half out at the top, so the mask has to clip at both edges.
            EnsureRect(item->GetGameObject())->Place({0.5f, static_cast<float>(frame % 24) / 12.0f - 0.5f}, {70, 40});
            break;
        case 5:
            // Over the 20 rounds this takes on each step from 0 to 16, so both the empty and the
            // full bar are drawn.
            fill->fillAmount = static_cast<float>(frame % 17) / 16.0f;
            break;
        case 6:
            // Coins are added until there are six; from then on the oldest goes and a new one
            // comes in turn.
            if (coins.size() < 6) {
                auto* coin = Sprite("Coin", SpriteShape::Circle, {16, 16}, Color(1, 0.85f, 0),
                                    {rng.Range(-1.0f, 1.0f), rng.Range(-1.4f, 1.4f), 0}, 5);
                coins.push_back(coin->GetGameObject());
            } else {
                Destroy(coins.front());
                // Dropped from the list together with the Destroy, as the pointer dangles once the
                // next frame has run.
                coins.erase(coins.begin());
            }
            break;
        default:
            // Only frames 7 and 15 of each 16 come here: the first hides the label, the second
            // shows it again.
            label->SetActive(frame % 16 != 7);
            break;
        }
        (void)t;
        Application::Get().RunFrame(1.0f / 60.0f); // the destroy pass runs; the frame is drawn here
        ASSERT_TRUE(SameAsWholeRedraw()) << "frame " << frame;
    }
}

TEST_F(ChangedFrameTest, AReplayLeavesEachTextureInTheBlendModeItsDrawerGaveIt) {
    // A rounded card is drawn as a blended top, an opaque band and a blended bottom. Its
    // transparent corners must show what lies under them in every frame drawn by changes, not
    // only in the first (a replay once left the texture in the band's opaque mode, and the next
    // frame recorded its top in that mode: the corners became holes).
    Sprite("Back", SpriteShape::Rect, {240, 320}, Color(0, 0, 1), {0, 0, 0}, 0);
    auto* card = GameObject::Create("Card");
    auto* cardSprite = card->AddComponent<SpriteRenderer>();
    // Made directly rather than through the helper, which has no argument for the corner radius.
    cardSprite->SetSprite(Sprite::MakeShape("Card", SpriteShape::RoundRect, {120, 120}, Color(1, 0, 0), 20.0f));
    cardSprite->SetSortingOrder(1);
    // Sits at pixel (75, 115), over the card's top left but clear of the tested corner, so moving
    // it makes that part of the card be drawn again.
    auto* dot = Sprite("Dot", SpriteShape::Circle, {16, 16}, Color(0, 1, 0), {-0.45f, 0.45f, 0}, 2);
    // The 120 px card is centred on (120, 160), so its box begins at column 60, row 100.
    const size_t corner = 100 * 240 + 60; // the card's top-left corner, outside its rounding
    RenderSystem::RenderFrame();
    ASSERT_EQ(Pixels()[corner] & 0xFFFFFF, 0x0000FFu) << "the first frame shows the back in the corner";
    for (int frame = 0; frame < 6; ++frame) {
        // Frame 0 repeats the position it already has; each later frame moves the dot one pixel to
        // the right.
        dot->GetTransform()->SetPosition({-0.45f + 0.01f * static_cast<float>(frame), 0.45f, 0});
        Application::Get().RunFrame(1.0f / 60.0f);
        ASSERT_FALSE(Renderer::LastDamage().whole) << "frame " << frame << " should be drawn by changes";
        ASSERT_EQ(Pixels()[corner] & 0xFFFFFF, 0x0000FFu) << "frame " << frame;
    }
}

TEST_F(ChangedFrameTest, ASoftMaskedBranchIsDrawnThroughItsLayerEveryFrame) {
    Sprite("Back", SpriteShape::Rect, {240, 320}, Color(0, 0, 1), {0, 0, 0}, 0);
    auto* hole = GameObject::Create("Hole", canvasGo);
    EnsureRect(hole)->Place({0.5f, 0.5f}, {100, 100});
    auto* mask = hole->AddComponent<SoftMask>();
    // Inverted, the mask hides its children inside its own rectangle and shows them outside, which
    // makes a hole in the overlay.
    mask->inverted = true;
    auto* overlay = GameObject::Create("Overlay", hole);
    // Reaches 200 units past the hole on each side, enough to cover the whole screen while the
    // hole is in the middle.
    EnsureRect(overlay)->Stretch({-200, -200}, {-200, -200});
    overlay->AddComponent<Image>()->color = Color(1, 0, 0, 1);
    RenderSystem::RenderFrame();
    // Reads the red channel at the screen's centre as last rendered, so a render must come before
    // each call.
    auto red = [] { return (Pixels()[160 * 240 + 120] >> 16) & 0xFF; };
    EXPECT_EQ(red(), 0u) << "the hole shows the blue floor";
    EXPECT_EQ((Pixels()[10 * 240 + 10] >> 16) & 0xFF, 255u);
    // Both the place and the size change, so the old hole must be filled and the new one cut in
    // the same frame.
    EnsureRect(hole)->Place({0.2f, 0.2f}, {60, 60});
    RenderSystem::RenderFrame();
    EXPECT_EQ(red(), 255u) << "the moved hole no longer shows the floor at the centre";
    EXPECT_TRUE(SameAsWholeRedraw());
}

} // namespace
