// Fixture of the small panels' tests: the screen fixture (real player data, shipped asset table,
// canvas and input module on the headless platform) plus the shipped tables, the atlas manager
// and the game's screens registered as the game registers them. With MS_PANEL_SHOTS set to a
// folder, Shot() writes the current frame there, to look at the screens.
#pragma once

#include <cstdlib>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Renderer.h"
#include "framework/schedule/VLSchedule.h"
#include "framework/ui/VLUIVo.h"
#include "game/config/XAtlasManager.h"
#include "game/config/XDBConfigManager.h"
#include "game/ui/UIScreenFixture.h"
#include "game/ui/XUIDefine.h"
#include "game/userdata/rule/XEconomySetup.h"

// The director's main-loop share that the screen fixture leaves out: the tag bus's removal pass
// and the scheduler, once per frame (the panels' timers and deferred actions run there).
class SchedulePump : public eng::Component {
public:
    void Awake() override { SetWantsUpdate(true); }
    void LateUpdate(float dt) override {
        VLEventManager::SP()->Update();
        VLSchedule::SP()->Update(dt);
    }
};

class SmallPanelFixture : public UIScreenFixture {
protected:
    void SetUp() override {
        UIScreenFixture::SetUp();
        XDBConfigManager::Init();
        AppLoad::LoadDBConfig();
        AfterTables();
        XAtlasManager::SP()->Init();
        // The real rules answer the panels' commands.
        XEconomySetup::Install();
        StartData();
        XUIDefine::Init();
        eng::GameObject::Create("SchedulePump")->AddComponent<SchedulePump>();
    }

    // A test may load a table of its own over a shipped one (where its manager allows it).
    virtual void AfterTables() {}

    template <typename TCtrl> TCtrl* Ctrl(int32_t id) {
        return dynamic_cast<TCtrl*>(VLUIMananger::SP()->GetUICtrl(id));
    }
    // Shows the screen (with an optional argument after the id) and lets its pop settle.
    template <typename... A> static void Open(int32_t id, A&&... arg) {
        VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIShow, VLArgs::Of(id, std::forward<A>(arg)...));
        uitest::Frames(20);
    }
    static void Close(int32_t id) {
        VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIHide, VLArgs::Of(id));
        uitest::Frames(1);
    }
    static void Shot(const std::string& name) {
        const char* dir = std::getenv("MS_PANEL_SHOTS");
        if (!dir || !*dir) return;
        uitest::Frames(1);
        eng::Renderer::SavePng(std::string(dir) + "/" + name + ".png");
    }
    XMainUD& Main() { return *XMainDataMgr::MainUD(); }
};
