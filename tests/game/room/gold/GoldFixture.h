// Fixture of the coin and reward-flight tests: the real player data and game bus (for the collect
// command), the shipped asset table, the headless platform with a main camera, its 2D raycaster
// and the input module (so taps are real pointer presses), the HUD fly targets, and a seeded
// shared random generator.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/input/VL2DRaycaster.h"
#include "framework/input/VLInputModule.h"
#include "framework/utility/VLUtility.h"
#include "game/launch/AppLoad.h"
#include "game/userdata/cmd/EconomyFixture.h"

class GoldFixture : public EconomyFixture {
protected:
    static constexpr float DT = 1.0f / 60.0f;
    inline static const eng::Vec3 GOLD_FLY{-2.2f, 5.2f, 0.0f};
    inline static const eng::Vec3 PRESTIGE_FLY{-0.4f, 5.2f, 0.0f};
    inline static const eng::Vec3 ITEM_FLY{2.4f, 5.2f, 0.0f};

    void SetUp() override {
        EconomyFixture::SetUp();
        eng::Screen::SetSize(640, 1136);
        eng::PlatformOptions o;
        o.headless = true;
        eng::Platform::Start(o);
        VLUtility::SharedRandom().InitState(20240607);
        if (!m_BuildScene) return;
        eng::GameObject::Create("VLDirectorGo")->AddComponent<VLInputModule>();
        auto* cam = eng::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<eng::Camera>()->SetOrthographicSize(5.68f);
        cam->AddComponent<VL2DRaycaster>()->SetMaxRayIntersections(64);
        Target("GoldFly", GOLD_FLY);
        Target("PrestigeFly", PRESTIGE_FLY);
        Target("ItemFly", ITEM_FLY);
        Frames(1);
    }
    // The shipped asset table (the coin and icon templates, the atlases) beside the test tables.
    void LoadTables() override {
        EconomyFixture::LoadTables();
        LoadAssets();
    }
    void LoadAssets() {
        m_OldRoot = eng::Resources::Root();
        eng::Resources::SetRoot(std::string(MS_SOURCE_DIR) + "/assets");
        AppLoad::LoadResConfig("GlobalAssets");
    }

    void TearDown() override {
        eng::Platform::Stop();
        eng::SceneManager::Reset();
        eng::Input::Reset();
        eng::InputSimulator::Reset();
        eng::Resources::SetRoot(m_OldRoot);
        EconomyFixture::TearDown();
        eng::Prefabs::Clear();
    }

    static void Target(const char* tag, eng::Vec3 at) {
        auto* go = eng::GameObject::Create(tag);
        go->SetTag(tag);
        go->GetTransform()->SetPosition(at);
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) eng::Application::Get().RunFrame(DT);
    }
    static void Seconds(float s) { Frames(static_cast<int>(s / DT + 0.5f)); }
    // A pointer press and release at the world point, through the main camera.
    static void TapWorld(eng::Vec3 world) {
        eng::InputSimulator::Tap(eng::Camera::Main()->View().WorldToPointer(world.XY()));
        while (!eng::InputSimulator::Idle()) eng::Application::Get().RunFrame(DT);
        eng::Application::Get().RunFrame(DT);
    }

    std::string m_OldRoot;
    // Off for fixtures that load a real scene instead of the small one built here.
    bool m_BuildScene = true;
};
