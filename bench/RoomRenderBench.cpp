// The full room as a player sees it, drawn headless: the classroom with every slot furnished (the
// second variant of each), six monsters seated with their books and health bars, 600 coins lying
// in their piles and the HUD. Beside it the same picture drawn by hand with raw SDL calls: every
// world sprite's cached texture blitted at its rectangle in drawing order, and the HUD as one
// prepared full-screen texture (what a hand-written game would do for a static HUD). Compare the
// two medians (docs/architecture.md, "Room look"). Reports; never fails the build.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingletonRegistry.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/VLUICanvas.h"
#include "framework/utility/VLUtility.h"
#include "game/launch/AppLoad.h"
#include "game/room/furniture/XClassroomDesk.h"
#include "game/room/furniture/XFurnitureDecorators.h"
#include "game/room/gold/XSpawnGold.h"
#include "game/room/monster/XMonsterBehaviour.h"
#include "game/room/scene/XFigurePrefabs.h"
#include "game/room/scene/XRoomScene.h"
#include "game/ui/main/XGameUI.h"

namespace {

constexpr float DT = 1.0f / 60.0f;

struct Room {
    std::unique_ptr<XSpawnGold> gold;
    bool ok = false;
};

void Frames(int n) {
    for (int i = 0; i < n; ++i) eng::Application::Get().RunFrame(DT);
}

// A slot's anchor as the scene placed it.
eng::Vec3 Anchor(int type) {
    eng::GameObject* go = eng::GameObject::Find("Furniture-" + std::to_string(type));
    return go ? go->GetTransform()->GetPosition() : eng::Vec3{};
}

eng::GameObject* Figure(int asset, eng::Vec3 at) {
    eng::GameObject* go = eng::Prefabs::Instantiate("figures/" + std::to_string(asset));
    if (go) go->GetTransform()->SetPosition(at);
    return go;
}

Room SetUp() {
    Room room;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    eng::Log::SetLevel(eng::Log::Level::Error);
    eng::Platform::Stop();
    eng::SceneManager::Reset();
    eng::SingletonRegistry::ResetAll();
    eng::Application::Get().Reset();
    eng::Time::Reset();
    eng::Prefabs::Clear();
    eng::Resources::SetRoot(std::string(MS_SOURCE_DIR) + "/assets");
    eng::PlatformOptions o;
    o.headless = true;
    if (!eng::Platform::Start(o)) return room;
    AppLoad::LoadResConfig("GlobalAssets");
    VLUtility::SharedRandom().InitState(7);
    XFurnitureDecorators::Install();
    XMonsterBehaviour::InstallDecorator();
    XRoomScene::Register();
    if (!eng::SceneManager::LoadScene(XRoomScene::NAME)) return room;
    eng::SceneManager::ProcessPendingLoad();
    // The room's own logic needs the player data; only its picture is wanted here.
    if (eng::GameObject* logic = eng::GameObject::Find("Room")) logic->SetActive(false);

    // Every slot furnished with its second variant (its first when it has one).
    auto rows = nlohmann::json::parse(*eng::Resources::LoadText("tables/10002"), nullptr, false);
    for (int type : XRoomScene::FurnitureTypes()) {
        int pick = 0, seen = 0;
        for (const auto& r : rows) {
            if (r.value("type", 0) != type || r.value("factroyID", 0) == 0) continue;
            if (seen++ <= 1) pick = r.value("assetID", 0);
        }
        const eng::Vec3 at = Anchor(type);
        eng::GameObject* piece = pick ? Figure(pick, at) : nullptr;
        if (!piece || type < 10101 || type > 10106) continue;
        if (eng::Transform* book = piece->GetTransform()->FindChild("book")) book->GetGameObject()->SetActive(true);
        eng::GameObject* m = Figure(21001 + (type - 10101), at + eng::Vec3{0, XClassroomDesk::SEAT_OFFSET_Y, 0});
        if (m) {
            if (auto* b = m->GetComponent<XMonsterBehaviour>()) {
                b->Sit();
                b->HPVisible(true);
                b->HP(0.6f);
            }
        }
    }

    VLUICanvas::RegisterDefaultTemplate();
    auto* canvasGo = eng::Prefabs::Instantiate(VLUICanvas::TEMPLATE_NAME);
    canvasGo->GetComponent<VLUICanvas>()->init();
    XGameUI::RegisterTemplate();
    eng::Prefabs::Instantiate(XGameUI::TEMPLATE, canvasGo->GetComponent<VLUICanvas>()->Root());

    room.gold = std::make_unique<XSpawnGold>();
    room.gold->SetDeskLocator([](int type) -> std::optional<XSpawnGold::DeskPoints> {
        if (type < 10101 || type > 10106) return std::nullopt;
        XSpawnGold::DeskPoints p;
        p.desk = Anchor(type);
        p.seat = p.desk + eng::Vec3{0, XClassroomDesk::SEAT_OFFSET_Y, 0};
        return p;
    });
    for (int d = 0; d < 6; ++d)
        for (int k = 0; k < 10; ++k) room.gold->Spawn(10101 + d, 999);
    Frames(180); // coins landed, sprite and glyph caches warm
    room.ok = true;
    return room;
}

void TearDown(Room& room) {
    room.gold.reset();
    eng::SceneManager::Reset();
    eng::SingletonRegistry::ResetAll();
    eng::Prefabs::Clear();
    eng::Platform::Stop();
}

// The frame's drawing as the game does it: world renderers sorted by depth, then the HUD, drawn
// whole every time (what a pan or a first frame costs; frames that change less draw less).
void BM_FullRoomRender(benchmark::State& state) {
    Room room = SetUp();
    if (!room.ok) {
        state.SkipWithError("no headless renderer");
        return;
    }
    for (auto _ : state) {
        eng::Renderer::InvalidateAll();
        eng::RenderSystem::RenderFrame();
    }
    TearDown(room);
}

// A frame of the idle room: nothing changed, so the calls are recorded and compared, and nothing
// is drawn.
void BM_RoomFrameUnchanged(benchmark::State& state) {
    Room room = SetUp();
    if (!room.ok) {
        state.SkipWithError("no headless renderer");
        return;
    }
    eng::RenderSystem::RenderFrame();
    for (auto _ : state) eng::RenderSystem::RenderFrame();
    TearDown(room);
}

// A frame where one monster's health bar moves: only about the bar is drawn again.
void BM_RoomFrameHealthBar(benchmark::State& state) {
    Room room = SetUp();
    XMonsterBehaviour* monster = nullptr;
    for (eng::WorldRenderer* w : eng::WorldRenderer::All())
        for (eng::Transform* t = w->GetTransform(); t && !monster; t = t->GetParent())
            monster = t->GetGameObject()->GetComponent<XMonsterBehaviour>();
    if (!room.ok || !monster) {
        state.SkipWithError("no headless renderer or no monster");
        return;
    }
    float hp = 0.2f;
    for (auto _ : state) {
        hp = hp >= 0.95f ? 0.2f : hp + 0.01f;
        monster->HP(hp);
        eng::RenderSystem::RenderFrame();
    }
    state.counters["pixels"] = static_cast<double>(eng::Renderer::LastDamage().pixels);
    TearDown(room);
}

// The same picture with raw SDL: prepared textures and rectangles, no engine in between.
void BM_FullRoomRawSdl(benchmark::State& state) {
    Room room = SetUp();
    if (!room.ok) {
        state.SkipWithError("no headless renderer");
        return;
    }
    struct Blit {
        SDL_Texture* tex;
        SDL_FRect dst;
        SDL_Color tint;
        double angle;
    };
    std::vector<Blit> blits;
    eng::Camera* cam = eng::Camera::Main();
    std::vector<eng::WorldRenderer*> list;
    eng::RenderSystem::CollectDrawList(*cam, list);
    const eng::CameraView view = cam->View();
    for (eng::WorldRenderer* w : list) {
        auto* r = dynamic_cast<eng::SpriteRenderer*>(w);
        if (!r || !r->GetSprite()) continue;
        const eng::Rect b = r->Bounds();
        const eng::Vec2 tl = view.WorldToScreen({b.x, b.y + b.height});
        const int pw = static_cast<int>(std::lround(b.width * view.pixelsPerUnit));
        const int ph = static_cast<int>(std::lround(b.height * view.pixelsPerUnit));
        if (pw <= 0 || ph <= 0) continue;
        SDL_Texture* tex = eng::SpriteCache::Get(*r->GetSprite(), pw, ph, view.pixelsPerUnit / 100.0f);
        if (!tex) continue;
        const eng::Color c = r->GetColor();
        blits.push_back({tex,
                         {tl.x, tl.y, static_cast<float>(pw), static_cast<float>(ph)},
                         {static_cast<Uint8>(c.r * 255), static_cast<Uint8>(c.g * 255), static_cast<Uint8>(c.b * 255),
                          static_cast<Uint8>(c.a * 255)},
                         -r->GetTransform()->GetRotation()});
    }
    // The HUD drawn once into a texture.
    SDL_Renderer* sdl = eng::Renderer::Sdl();
    cam->GetGameObject()->SetActive(false);
    eng::Renderer::Clear(eng::Color::Clear());
    for (eng::Canvas* c : eng::Canvas::Sorted()) c->Render();
    SDL_Surface* hudPixels = eng::Renderer::ReadPixels();
    SDL_Texture* hud = hudPixels ? SDL_CreateTextureFromSurface(sdl, hudPixels) : nullptr;
    if (hudPixels) SDL_FreeSurface(hudPixels);
    if (hud) SDL_SetTextureBlendMode(hud, SDL_BLENDMODE_BLEND);
    cam->GetGameObject()->SetActive(true);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 43, 43, 43, 255);
        SDL_RenderClear(sdl);
        for (const Blit& b : blits) {
            SDL_SetTextureColorMod(b.tex, b.tint.r, b.tint.g, b.tint.b);
            SDL_SetTextureAlphaMod(b.tex, b.tint.a);
            SDL_RenderCopyExF(sdl, b.tex, nullptr, &b.dst, b.angle, nullptr, SDL_FLIP_NONE);
        }
        if (hud) SDL_RenderCopy(sdl, hud, nullptr, nullptr);
        SDL_RenderPresent(sdl);
    }
    if (hud) SDL_DestroyTexture(hud);
    TearDown(room);
}

} // namespace

BENCHMARK(BM_FullRoomRender)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FullRoomRawSdl)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RoomFrameUnchanged)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_RoomFrameHealthBar)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
