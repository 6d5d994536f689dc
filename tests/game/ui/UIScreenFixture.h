// Fixture of the screen tests: the real player data in a fresh folder, the shipped asset table
// (view templates are loaded through it as in the game), the UI canvas with the input module on
// the headless platform, so buttons are pressed by injected pointer events, and logs of the game
// events and UI tags the screens send.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Resources.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/UITree.h"
#include "framework/event/VLEventManager.h"
#include "framework/input/VLInputModule.h"
#include "framework/ui/VLUICanvas.h"
#include "framework/ui/VLUIEvent.h"
#include "framework/ui/VLUIMananger.h"
#include "game/event/XEventManager.h"
#include "game/launch/AppLoad.h"
#include "game/userdata/UserDataFixture.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/time/XTimeManager.h"
#include "support/UITestScene.h"

class UIScreenFixture : public UserDataFixture {
protected:
    static constexpr int64_t T0 = 63716054400; // 2020-01-31 08:00:00 on the game clock

    void SetUp() override {
        UserDataFixture::SetUp();
        uitest::StartHeadless();
        eng::Prefabs::Clear();
        m_OldRoot = eng::Resources::Root();
        eng::Resources::SetRoot(std::string(MS_SOURCE_DIR) + "/assets");
        AppLoad::LoadResConfig("GlobalAssets");
        XEventManager::Init(XEvent::MaxNum);
        XTimeManager::SetServerTime(T0);

        eng::GameObject::Create("VLDirectorGo")->AddComponent<VLInputModule>();
        VLUICanvas::RegisterDefaultTemplate();
        auto* canvasGo = eng::Prefabs::Instantiate(VLUICanvas::TEMPLATE_NAME);
        eng::SceneManager::DontDestroyOnLoad(canvasGo);
        m_Canvas = canvasGo->GetComponent<VLUICanvas>();
        m_Canvas->init();

        for (XEvent e :
             {XEvent::AlertPop, XEvent::Room_ChangeScene, XEvent::Room_EnterRenovate, XEvent::Room_ExiteRenovate}) {
            XEventManager::AddEvent(XEventManager::XEventHandler::FromLambda([this, e](const VLArgs& a) {
                                        m_Events.push_back({e, a});
                                    }),
                                    e);
        }
        VLEventManager::SP()->AddEvent(
            VLUIEvent::UIShow,
            VLEventHandler::FromLambda([this](const std::string&, const VLArgs& a) { m_Shows.push_back(a.GetInt(0)); }),
            this);
    }
    void TearDown() override {
        if (VLEventManager::Exists()) VLEventManager::SP()->RemoveAllEvent(this);
        uitest::ResetWorld();
        eng::Prefabs::Clear();
        eng::Resources::SetRoot(m_OldRoot);
        UserDataFixture::TearDown();
    }

    template <typename TCtrl> TCtrl* Register(int32_t id) {
        auto ctrl = std::make_shared<TCtrl>(VLUIVo::Create(id, false));
        VLUIMananger::SP()->RegisterUICtrl(id, ctrl);
        return ctrl.get();
    }
    static void Show(int32_t id) { VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIShow, VLArgs::Of(id)); }

    // A pointer press and release at the element's centre on screen, then the frames to deliver it.
    static void Tap(const eng::Component* c) { Tap(c->GetGameObject()); }
    static void Tap(const eng::GameObject* go) {
        eng::InputSimulator::Tap(eng::UITree::ScreenPoint(go));
        uitest::Flush();
    }

    std::vector<const VLArgs*> Sent(XEvent e) const {
        std::vector<const VLArgs*> out;
        for (const auto& [ev, a] : m_Events)
            if (ev == e) out.push_back(&a);
        return out;
    }
    void ClearLogs() {
        m_Events.clear();
        m_Shows.clear();
    }

    VLUICanvas* m_Canvas = nullptr;
    std::vector<std::pair<XEvent, VLArgs>> m_Events;
    std::vector<int32_t> m_Shows;
    std::string m_OldRoot;
};
