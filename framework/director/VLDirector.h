// The first object of the program: reads the engine configuration, creates the framework
// singletons in their fixed order, computes the screen adaptation, creates the UI canvas and
// starts the game's launch class. Its hidden host object carries the main loop (the late-frame
// hook) and turns pause, focus and quit into tag events. Lives for the whole process; Reset()
// exists for tests only. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/director/VLEngineConfig.h"

namespace eng {
class Camera;
class Scene;
} // namespace eng

class VLDirector;
class VLInputModule;
class VLUICanvas;

// The host component on the hidden "VLDirectorGo" object.
class VLDirectorGo : public eng::Component {
public:
    explicit VLDirectorGo(VLDirector* director) : m_Director(director) {}
    VLDirector* Director() const { return m_Director; }

protected:
    void Awake() override { SetWantsUpdate(true); }
    void LateUpdate(float dt) override;

private:
    VLDirector* m_Director;
};

struct VLScreenAdaptation {
    float matchWidthOrHeight = 0.0f; // 0 = matched by width, 1 = by height
    float uiScale = 1.0f;            // reference pixels per screen pixel along the matched side
    float cameraSize = 5.68f;        // orthographic half-height in world units
};

class VLDirector {
public:
    static constexpr const char* Application_EnterBackground = "Application_EnterBackground";
    static constexpr const char* Application_EnterForeground = "Application_EnterForeground";
    static constexpr const char* Application_Exite = "Application_Exite";
    static constexpr const char* MISSING_CONFIG_TEXT = "Resources文件夹下没有引擎配置文件!";
    static constexpr const char* MISSING_LAUNCH_TEXT = "你没有设置游戏启动类!";

    static VLDirector* SP() { return s_Instance; }
    // Creates the director and runs its initialisation. Throws std::runtime_error carrying the
    // fixed texts when the configuration or the launch class is missing.
    static VLDirector* Create();
    // Ends the director (tests); the caller resets scenes and singletons around it.
    static void Reset();

    // The adaptation rules (W, H: screen pixels; RX, RY: reference resolution).
    static VLScreenAdaptation ComputeAdaptation(float W, float H, float RX, float RY, ScreenAdaptationEnum rule);

    void LoadScene(const std::string& sceneName);

    eng::Scene* CurScene() const { return m_CurScene; }
    const VLEngineConfig& EngineConfig() const { return m_EngineConfig; }
    float MatchWidthOrHeight() const { return m_Adaptation.matchWidthOrHeight; }
    float UIScale() const { return m_Adaptation.uiScale; }
    float CameraSize() const { return m_Adaptation.cameraSize; }
    eng::Camera* MainCamera() const { return m_MainCamera.Get(); }
    VLUICanvas* UICanvas() const { return m_UICanvas.Get(); }
    VLDirectorGo* Root() const { return m_Root.Get(); }
    VLInputModule* GetInputModule() const { return m_InputModule; }

    using Notification = std::function<void()>;
    static int AddSceneIsReadyMethod(Notification handler);
    static void RemoveSceneIsReadyMethod(int id);
    static int AddEscapeButtonMethod(Notification handler);
    static void RemoveEscapeButtonMethod(int id);
    // For the platform bridge's back-button handling; the director itself never raises it.
    static void InvokeEscapeButtonMethod();

    // The main loop body, called once per frame by the host component.
    void MainLoop(float dt);

private:
    VLDirector() = default;
    void Init();
    void OnActiveSceneChanged(eng::Scene* oldScene, eng::Scene* newScene);
    void OnPause(bool paused);
    void OnQuit();

    eng::Ref<VLDirectorGo> m_Root;
    eng::Ref<eng::Camera> m_MainCamera;
    VLEngineConfig m_EngineConfig;
    VLScreenAdaptation m_Adaptation;
    eng::Scene* m_CurScene = nullptr;
    VLInputModule* m_InputModule = nullptr;
    eng::Ref<VLUICanvas> m_UICanvas;
    int m_SceneHandlerId = 0;
    int m_LifecycleId = 0;

    static inline VLDirector* s_Instance = nullptr;
    static std::vector<std::pair<int, Notification>>& SceneIsReady();
    static std::vector<std::pair<int, Notification>>& EscapeButton();
};
