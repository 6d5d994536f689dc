// Test fixture of the room: the real director and launch class, the shipped asset table and
// tables, a fresh player in a temporary data folder on a fixed game clock, and the room scene
// "Main" loaded and started. Helpers step frames, tap world positions and record tag-bus UI
// requests and game events.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "framework/director/VLDirector.h"
#include "framework/director/VLLaunchApp.h"
#include "framework/event/VLEventManager.h"
#include "framework/save/TempDir.h"
#include "game/config/XFurnitureVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/launch/AppLoad.h"
#include "game/launch/Launch.h"
#include "game/room/XGameBehaviour.h"
#include "game/room/XGameManager.h"
#include "game/room/furniture/XFurnitureFactroy.h"
#include "game/room/monster/XMonsterFactroy.h"
#include "game/room/scene/XFigurePrefabs.h"
#include "game/room/scene/XRoomScene.h"
#include "game/room/spawn/XMonsterRandom.h"
#include "game/userdata/XCommandTable.h"
#include "game/userdata/XDataManager.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XRoomDataMgr.h"
#include "game/userdata/XSaveSettings.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/XUserDataThread.h"
#include "game/userdata/rule/XEconomySetup.h"
#include "game/userdata/time/XTimeManager.h"
#include "support/UITestScene.h"

class RoomFixture : public ::testing::Test {
protected:
    static constexpr int64_t T0 = 63716054400; // 2020-01-31 08:00:00 on the game clock
    static constexpr float DT = 1.0f / 60.0f;

    void SetUp() override {
        Clean();
        uitest::StartHeadless();
        eng::Resources::SetRoot(std::string(MS_SOURCE_DIR) + "/assets");
        XSaveSettings::RegisterDefaults();
        Launch::RegisterGame();
        VLDirector::Create();
        AppLoad::LoadResConfig();
        AppLoad::LoadDBConfig();
        XTimeManager::SetServerTime(T0);
        XEconomySetup::Install();
        BeforeData();
        XDataManager::SP()->Init(nullptr, m_Dir.Str());
        XFurnitureFactroy::Init();
        XMonsterFactroy::Init();
        XMonsterRandom::SP()->Init();
        XGameManager::SP()->Init();
        VLEventManager::SP()->AddEvent("VLUIShow", VLEventHandler(this, &RoomFixture::OnUI), this);
        VLEventManager::SP()->AddEvent("VLUIHide", VLEventHandler(this, &RoomFixture::OnUI), this);
    }
    void TearDown() override {
        if (XDataManager::Exists() && XDataManager::SP()->Writer())
            XDataManager::SP()->Writer()->Flush(std::chrono::seconds(5));
        Clean();
    }
    static void Clean() {
        uitest::ResetWorld();
        VLDirector::Reset();
        eng::SingletonRegistry::ResetAll();
        eng::Prefabs::Clear();
        XFigurePrefabs::ClearDecorators();
        VLLaunchApp::ClearRegistry();
        XEconomySetup::Reset();
        XUserDataHooks::Reset();
        XCommandTable::Reset();
        eng::Settings::Clear();
    }
    // Runs before the player data loads (a test may write a save there).
    virtual void BeforeData() {}

    // Loads "Main" and runs the frames in which the room component starts (the load, the room's
    // Start, then the Start of the pieces it made).
    void StartRoom() {
        ASSERT_TRUE(eng::SceneManager::LoadScene(XRoomScene::NAME));
        Frames(3);
        ASSERT_NE(XGameManager::SP()->GameBehaviour(), nullptr);
    }
    void Frames(int n) { uitest::Frames(n, DT); }
    void Send(XEvent e, const VLArgs& a = VLArgs()) { XEventManager::SendEvent(e, a); }
    // Records every send of a game event.
    void Record(XEvent e) {
        XEventManager::AddEvent(XEventManager::XEventHandler::FromLambda([this, e](const VLArgs& a) {
                                    m_Events.push_back({e, a});
                                }),
                                e);
    }
    int Count(XEvent e) const {
        int n = 0;
        for (const auto& [ev, a] : m_Events) n += ev == e;
        return n;
    }
    // A tap at a world position, through the main camera, the input module and the raycaster.
    void TapWorld(eng::Vec3 world) {
        eng::InputSimulator::Tap(eng::Camera::Main()->View().WorldToPointer({world.x, world.y}));
        uitest::Flush(DT);
    }
    const XFurnitureVo* Vo(int id) const { return XFurnitureVoCfgMgr::SP()->GetConfig(id); }

    struct UIRequest {
        std::string tag;
        std::vector<int32_t> ints;
    };
    void OnUI(const std::string& tag, const VLArgs& args) {
        UIRequest r{tag, {}};
        for (size_t i = 0; i < args.Size(); ++i)
            if (args.IsInt(i)) r.ints.push_back(args.GetInt(i));
        m_UI.push_back(r);
    }
    bool Requested(const std::string& tag, std::vector<int32_t> ints) const {
        for (const auto& r : m_UI)
            if (r.tag == tag && r.ints == ints) return true;
        return false;
    }

    TempDir m_Dir;
    std::vector<std::pair<XEvent, VLArgs>> m_Events;
    std::vector<UIRequest> m_UI;
};
