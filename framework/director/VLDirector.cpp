/*
 * Boots the framework in Init, then drives it from callbacks: the host component's LateUpdate runs
 * MainLoop, an active-scene change prepares the new camera and notifies handlers, and pause or
 * quit become tag events. Init's order matters: the configuration is parsed before the adaptation
 * is computed from it, and the launch class starts last, when everything else is in place. The
 * scene-ready and escape-button lists are static, so handlers can be added before Create; Reset
 * empties them.
 */
#include "framework/director/VLDirector.h"

#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Resources.h"
#include "engine/core/RoutineHost.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/assets/VLAssetsMananger.h"
#include "framework/audio/VLAudioManager.h"
#include "framework/core/VLArgs.h"
#include "framework/director/VLLaunchApp.h"
#include "framework/director/VLRoutineManager.h"
#include "framework/event/VLEventManager.h"
#include "framework/input/VL2DRaycaster.h"
#include "framework/input/VLInputModule.h"
#include "framework/schedule/VLSchedule.h"
#include "framework/ui/VLUICanvas.h"

namespace {
// Shared by both handler lists, so an id is unique across them; Reset does not restart it.
int g_NextNotificationId = 1;
} // namespace

void VLDirectorGo::LateUpdate(float dt) {
    if (m_Director) m_Director->MainLoop(dt);
}

std::vector<std::pair<int, VLDirector::Notification>>& VLDirector::SceneIsReady() {
    static std::vector<std::pair<int, Notification>> v;
    return v;
}

std::vector<std::pair<int, VLDirector::Notification>>& VLDirector::EscapeButton() {
    static std::vector<std::pair<int, Notification>> v;
    return v;
}

VLDirector* VLDirector::Create() {
    if (s_Instance) return s_Instance;
    // Assigned before Init runs, so that code Init starts, such as the launch class, already
    // reaches the director through SP().
    s_Instance = new VLDirector();
    s_Instance->Init();
    return s_Instance;
}

void VLDirector::Reset() {
    if (!s_Instance) return;
    // Both callbacks capture the director's pointer, so they are removed before it is deleted.
    eng::SceneManager::RemoveActiveSceneChanged(s_Instance->m_SceneHandlerId);
    eng::Application::Get().RemoveLifecycleListener(s_Instance->m_LifecycleId);
    delete s_Instance;
    s_Instance = nullptr;
    SceneIsReady().clear();
    EscapeButton().clear();
}

// With reference 640x1136 and FixHeight, a 1536x2048 screen has ratio 1.333; 1136 / 1.333 = 852 >=
// 640, so height is matched: UI scale 1136 / 2048 = 0.555, camera size 5.68. FixWidth on the same
// screen tests 640 / 1.333 = 480 > 1136, which fails, so width is matched: UI scale 640 / 1536 =
// 0.417, camera size 1.333 * 640 / 200 = 4.267.
VLScreenAdaptation VLDirector::ComputeAdaptation(float W, float H, float RX, float RY, ScreenAdaptationEnum rule) {
    // Single precision throughout, as the rules are defined; the two comparisons differ on
    // purpose (FixWidth uses a strict test).
    float ratio = H / W;
    bool matchHeight = rule == ScreenAdaptationEnum::FixHeight ? (RY / ratio >= RX) : (RX / ratio > RY);
    VLScreenAdaptation a;
    if (matchHeight) {
        a.matchWidthOrHeight = 1.0f;
        a.uiScale = RY / H;
        a.cameraSize = RY / 200.0f;
    } else {
        a.matchWidthOrHeight = 0.0f;
        a.uiScale = RX / W;
        a.cameraSize = ratio * RX / 200.0f;
    }
    return a;
}

void VLDirector::Init() {
    // 1. The hidden host object that survives scene loads.
    auto* go = eng::GameObject::Create("VLDirectorGo");
    go->SetHiddenInHierarchy(true);
    eng::SceneManager::DontDestroyOnLoad(go);
    m_Root = go->AddComponent<VLDirectorGo>(this);
    auto* routines = go->AddComponent<eng::RoutineHost>();
    m_InputModule = go->AddComponent<VLInputModule>();

    // 2. The engine configuration.
    auto text = eng::Resources::LoadText(VLEngineConfig::VLEngineConfigFileName);
    if (!text) {
        eng::ErrorLog("{}", MISSING_CONFIG_TEXT);
        throw std::runtime_error(MISSING_CONFIG_TEXT);
    }
    std::string why;
    auto config = VLEngineConfig::Parse(*text, &why);
    // An unreadable record throws the same fixed text as an absent one; the parser's reason goes
    // only to the log.
    if (!config) {
        eng::ErrorLog("{} ({})", MISSING_CONFIG_TEXT, why);
        throw std::runtime_error(MISSING_CONFIG_TEXT);
    }
    m_EngineConfig = *config;

    // 3. Framework singletons, in this order.
    VLRoutineManager::Create(routines);
    VLEventManager::SP();
    VLSchedule::SP();
    VLAssetsMananger::SP();
    VLAudioManager::Create(go);
    eng::Log::Info("director: framework singletons created");

    // 4. Scene changes set up the main camera.
    m_SceneHandlerId = eng::SceneManager::AddActiveSceneChanged(
        [this](eng::Scene* oldScene, eng::Scene* newScene) { OnActiveSceneChanged(oldScene, newScene); });
    eng::LifecycleListener lifecycle;
    lifecycle.onPause = [this](bool p) { OnPause(p); };
    lifecycle.onQuit = [this] { OnQuit(); };
    m_LifecycleId = eng::Application::Get().AddLifecycleListener(std::move(lifecycle));

    // 5. Screen adaptation, once.
    eng::Vec2 ref = m_EngineConfig.ReferenceResolution();
    // Until this assignment m_Adaptation holds its defaults. It is not recomputed, so each later
    // scene's camera gets the size found here.
    m_Adaptation =
        ComputeAdaptation(static_cast<float>(eng::Screen::Width()), static_cast<float>(eng::Screen::Height()), ref.x,
                          ref.y, m_EngineConfig.GetScreenAdaptation());
    eng::Log::Info("director: screen {}x{}, match {}, UI scale {:.4f}, camera size {:.3f}", eng::Screen::Width(),
                   eng::Screen::Height(), m_Adaptation.matchWidthOrHeight, m_Adaptation.uiScale,
                   m_Adaptation.cameraSize);

    // 6. The UI canvas.
    VLUICanvas::RegisterDefaultTemplate();
    // Without an instance m_UICanvas stays null and start-up goes on; the scene handler checks for
    // that.
    if (auto* canvasGo = eng::Prefabs::Instantiate(VLUICanvas::TEMPLATE_NAME)) {
        eng::SceneManager::DontDestroyOnLoad(canvasGo);
        m_UICanvas = canvasGo->GetComponent<VLUICanvas>();
        if (m_UICanvas) m_UICanvas->init();
    }

    // 7. The launch class.
    auto launch = VLLaunchApp::Create(m_EngineConfig.AssemblyName(), m_EngineConfig.LaunchClassName());
    if (!launch) {
        eng::ErrorLog("{} (module '{}', class '{}')", MISSING_LAUNCH_TEXT, m_EngineConfig.AssemblyName(),
                      m_EngineConfig.LaunchClassName());
        throw std::runtime_error(MISSING_LAUNCH_TEXT);
    }
    eng::Log::Info("director: starting launch class {}", m_EngineConfig.LaunchClassName());
    // The launch object is destroyed when Init returns, so nothing StartUp leaves running may keep
    // a pointer to it.
    launch->StartUp();
}

void VLDirector::LoadScene(const std::string& sceneName) { eng::SceneManager::LoadScene(sceneName); }

void VLDirector::OnActiveSceneChanged(eng::Scene* /*oldScene*/, eng::Scene* newScene) {
    m_CurScene = newScene;
    // Cleared first, so a scene without a tagged camera yields null instead of the previous
    // scene's camera.
    m_MainCamera = nullptr;
    if (auto* camGo = eng::GameObject::FindWithTag("MainCamera")) {
        // A raycaster already placed on the camera object is kept with its own settings.
        if (m_EngineConfig.UseEventSystem() && !camGo->GetComponent<eng::Physics2DRaycaster>()) {
            camGo->AddComponent<VL2DRaycaster>()->SetMaxRayIntersections(32);
        }
        if (auto* cam = camGo->GetComponent<eng::Camera>()) {
            cam->SetOrthographic(true);
            cam->SetOrthographicSize(m_Adaptation.cameraSize);
            if (m_UICanvas) m_UICanvas->SetCamera(cam);
            // The far plane is a distance from the camera, so the camera's z is subtracted: with
            // the defaults, 1000 - (-10) = 1010.
            cam->SetFarClipPlane(m_EngineConfig.CameraFar() - m_EngineConfig.CameraPosZ());
            auto* t = camGo->GetTransform();
            eng::Vec3 p = t->GetPosition();
            t->SetPosition({p.x, p.y, m_EngineConfig.CameraPosZ()});
            m_MainCamera = cam;
        }
    } else {
        eng::Log::Warn("scene '{}' has no object tagged MainCamera", newScene ? newScene->GetName() : "");
    }
    // Iterates over a copy, because a handler may add or remove handlers. One added during the
    // pass waits for the next scene change, and one removed during it still runs this time.
    // Handlers run even when no camera was found.
    auto handlers = SceneIsReady();
    for (auto& [id, h] : handlers) h();
}

// Raises an event only when the pause flag and the focus agree: focused and resumed is foreground,
// unfocused and paused is background. A pause that arrives while the application still has focus
// raises nothing.
void VLDirector::OnPause(bool paused) {
    bool focused = eng::Application::Get().HasFocus();
    if (focused && !paused) {
        VLEventManager::SP()->ExecuteEvent(Application_EnterForeground, VLArgs());
    } else if (!focused && paused) {
        VLEventManager::SP()->ExecuteEvent(Application_EnterBackground, VLArgs());
    }
}

// Quitting uses the background tag too, so a receiver can get it twice in a row when the
// application quits from the background.
void VLDirector::OnQuit() { VLEventManager::SP()->ExecuteEvent(Application_EnterBackground, VLArgs()); }

void VLDirector::MainLoop(float dt) {
    VLEventManager::SP()->Update();
    // Jobs posted to a started main-thread dispatcher run inside this call, since it drains from a
    // scheduler entry.
    VLSchedule::SP()->Update(dt);
    VLAudioManager::SP()->Update();
}

// The caller must keep the id: a std::function cannot be compared, so it is the only way to remove
// the handler.
int VLDirector::AddSceneIsReadyMethod(Notification handler) {
    int id = g_NextNotificationId++;
    SceneIsReady().emplace_back(id, std::move(handler));
    return id;
}

void VLDirector::RemoveSceneIsReadyMethod(int id) {
    auto& v = SceneIsReady();
    std::erase_if(v, [id](const auto& p) { return p.first == id; });
}

int VLDirector::AddEscapeButtonMethod(Notification handler) {
    int id = g_NextNotificationId++;
    EscapeButton().emplace_back(id, std::move(handler));
    return id;
}

void VLDirector::RemoveEscapeButtonMethod(int id) {
    auto& v = EscapeButton();
    // An unknown or already removed id matches nothing and is ignored.
    std::erase_if(v, [id](const auto& p) { return p.first == id; });
}

void VLDirector::InvokeEscapeButtonMethod() {
    // A copy, for the same reason as with the scene handlers.
    auto handlers = EscapeButton();
    for (auto& [id, h] : handlers) h();
}
