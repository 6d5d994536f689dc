#include "game/launch/Launch.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "game/audio/XSynthSounds.h"
#include "game/autoplay/XAutoPlay.h"
#include "game/config/XAtlasManager.h"
#include "game/config/XDBConfigManager.h"
#include "game/event/XEventManager.h"
#include "game/guide/XGuideFactroy.h"
#include "game/launch/LaunchBehaviour.h"
#include "game/launch/XLaunchScreen.h"
#include "game/room/XGameManager.h"
#include "game/room/buff/XBuffFactroy.h"
#include "game/room/buff/XBuffManager.h"
#include "game/room/buff/XSkillFactroy.h"
#include "game/room/furniture/XFurnitureFactroy.h"
#include "game/room/monster/XMonsterFactroy.h"
#include "game/room/scene/XRoomScene.h"
#include "game/sdk/XPluginSDKUtil.h"
#include "game/ui/XUIDefine.h"

namespace {
void BuildLaunchScene(eng::Scene&) {
    auto* cam = eng::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<eng::Camera>();
    eng::GameObject::Create("Launch")->AddComponent<LaunchBehaviour>();
    XLaunchScreen::Build();
}
} // namespace

void Launch::RegisterGame() {
    VLLaunchApp::Register(ASSEMBLY_NAME, CLASS_NAME, [] { return std::make_unique<Launch>(); });
    eng::SceneManager::RegisterScene(LAUNCH_SCENE, BuildLaunchScene);
    XRoomScene::Register();
}

void Launch::StartUp() {
    // Single touch and the JSON mapping are properties of our own input module and record field
    // tables; nothing to switch here.
    XEventManager::Init(XEvent::MaxNum);
    XSynthSounds::Install();
    XFurnitureFactroy::Init();
    XSkillFactroy::Init();
    XBuffFactroy::Init();
    XUIDefine::Init();
    // The tutorial's step and trigger names and its two screens, before the guide table loads.
    XGuideFactroy::Init();
    XDBConfigManager::Init();
    XBuffManager::SP()->Init();
    XAtlasManager::SP()->Init();
    // Monster figures, the gain text template and the seat lookup of the attracting skill.
    XMonsterFactroy::Init();
    XGameManager::SP()->Init();
    XPluginSDKUtil::Init();
    XAutoPlay::StartIfEnabled();
    eng::Log::Info("launch: game managers initialised");
}
