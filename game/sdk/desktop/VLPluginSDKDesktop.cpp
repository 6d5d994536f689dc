#include "game/sdk/desktop/VLPluginSDKDesktop.h"

#include <algorithm>
#include <array>

#include "engine/app/Application.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/EventData.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "framework/director/VLDirector.h"
#include "framework/schedule/VLSchedule.h"
#include "framework/sdk/VLDialogManager.h"
#include "framework/sdk/VLPlatformTool.h"
#include "framework/sdk/VLPluginSDKMgr.h"
#include "framework/ui/VLUIBaseView.h"
#include "framework/ui/VLUICanvas.h"
#include "game/sdk/desktop/VLADSPluginDesktop.h"
#include "game/sdk/desktop/VLAnalysisPluginDesktop.h"
#include "game/sdk/desktop/XDesktopDeviceID.h"
#include "game/sdk/desktop/XDesktopDialogs.h"
#include "game/ui/XUIDefine.h"

namespace {
// Screens the back button never closes: always there (HUD, toasts), or a step the player must
// take (the tutorial, the network error with its retry).
constexpr std::array<int32_t, 5> NOT_CLOSED = {XUIDefine::GameUI, XUIDefine::AlertUI, XUIDefine::NetErrorPanel,
                                               XUIDefine::GuidePanel, XUIDefine::GuideMaskPanel};
// The names a screen's own close control goes by.
constexpr std::array<const char*, 2> CLOSE_CONTROLS = {"CloseBtn", "BackBtn"};

eng::Button* CloseControl(eng::GameObject* view) {
    for (auto* button : view->GetComponentsInChildren<eng::Button>()) {
        const std::string& name = button->GetGameObject()->GetName();
        if (std::find(CLOSE_CONTROLS.begin(), CLOSE_CONTROLS.end(), name) != CLOSE_CONTROLS.end() &&
            button->IsInteractable())
            return button;
    }
    return nullptr;
}
} // namespace

VLPluginSDKDesktop::VLPluginSDKDesktop(bool demoAds, std::string analyticsFile, std::string dataDir)
    : m_DemoAds(demoAds), m_AnalyticsFile(std::move(analyticsFile)), m_Dialogs(std::make_unique<XDesktopDialogs>()) {
    VLDialogManager::SetPlatform(m_Dialogs.get());
    VLPlatformTool::SetDeviceIDSource([dataDir] { return XDesktopDeviceID::Get(dataDir); });
    VLSchedule::SP()->AddScheduleEntry(VLLoopHandler(this, &VLPluginSDKDesktop::OnFrame), this, false);
}

VLPluginSDKDesktop::~VLPluginSDKDesktop() {
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
    if (VLDialogManager::Platform() == m_Dialogs.get()) VLDialogManager::SetPlatform(nullptr);
    // The device id source is left alone: it needs nothing of this object, and a platform that
    // ends at process exit must not touch statics that may already be gone.
}

VLPluginSDKDesktop* VLPluginSDKDesktop::Current() {
    return dynamic_cast<VLPluginSDKDesktop*>(VLPluginSDKMgr::System());
}

void VLPluginSDKDesktop::InitADS(const std::string& adsCfg, float, IVLADSListener* listener) {
    if (!m_DemoAds || m_Ads) return;
    std::string error;
    VLDemoAdsConfig config = VLDemoAdsConfig::Parse(adsCfg, &error);
    if (!error.empty()) eng::ErrorLog("ads: {}; the demo provider runs with its defaults", error);
    m_Ads = std::make_unique<VLADSPluginDesktop>(config, listener);
}

void VLPluginSDKDesktop::InitAnalysis(const std::string&) {
    if (!m_Analysis) m_Analysis = std::make_unique<VLAnalysisPluginDesktop>(m_AnalyticsFile);
}

void VLPluginSDKDesktop::InitOtherSDK(const std::string&) {
    if (!m_Other) m_Other = std::make_unique<VLOtherSDKPlugin>();
}

VLADSPlugin* VLPluginSDKDesktop::ADSPlugin() { return m_Ads.get(); }

VLAnalysisPlugin* VLPluginSDKDesktop::AnalysisPlugin() { return m_Analysis.get(); }

void VLPluginSDKDesktop::OnFrame(float) {
    if (!eng::Input::GetKeyDown(eng::Key::Escape)) return;
    // What the platform itself shows answers the back button first, as on a phone.
    if (m_Dialogs->CancelTop()) return;
    if (m_Ads && m_Ads->Playing()) {
        m_Ads->ClosePlaying();
        return;
    }
    VLDirector::InvokeEscapeButtonMethod();
}

bool VLPluginSDKDesktop::CloseTopScreen() {
    VLDirector* director = VLDirector::SP();
    VLUICanvas* canvas = director ? director->UICanvas() : nullptr;
    eng::GameObject* root = canvas ? canvas->Root() : nullptr;
    if (!root) return false;
    eng::Transform* t = root->GetTransform();
    for (int i = t->ChildCount() - 1; i >= 0; --i) {
        eng::GameObject* child = t->GetChild(i)->GetGameObject();
        auto* view = child->GetComponent<VLUIBaseView>();
        if (!view || !child->IsActiveInHierarchy()) continue;
        if (std::find(NOT_CLOSED.begin(), NOT_CLOSED.end(), view->UIID()) != NOT_CLOSED.end()) continue;
        // A screen closes only the way its player would close it: a screen without a close
        // control waits for its choice (hiding it would drop what it holds).
        if (eng::Button* close = CloseControl(child)) {
            eng::BaseEventData e;
            close->OnSubmit(e);
        }
        return true;
    }
    return false;
}

void VLPluginSDKDesktop::ExiteGame() {
    if (CloseTopScreen()) return;
    if (m_ExitDialog >= 0 && VLDialogManager::SP()->IsRegistered(m_ExitDialog)) return;
    m_ExitDialog = VLDialogManager::SP()->ShowDialogOK("", EXIT_QUESTION, EXIT_OK, EXIT_CANCEL, [](bool ok) {
        if (!ok) return;
        eng::Log::Info("quit asked from the exit dialog");
        // The run ends after this frame; the way out flushes the saves.
        eng::Application::Get().RequestQuit(0);
    });
}
