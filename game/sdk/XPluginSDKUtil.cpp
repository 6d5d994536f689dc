/*
 * Wires the platform plug-in and its optional services together at start-up. Init clears earlier
 * state, installs the desktop platform, then starts each service whose configuration can be
 * loaded; ads follow from a one-shot timer. LoadConfig is the common gate: an empty result skips
 * that service and leaves the others alone. Reset takes the same pieces down and is also the first
 * step of Init.
 */
#include "game/sdk/XPluginSDKUtil.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "framework/director/VLDirector.h"
#include "framework/save/VLEncrypt.h"
#include "framework/schedule/VLSchedule.h"
#include "framework/sdk/VLPlatformTool.h"
#include "framework/sdk/VLPluginSDKMgr.h"
#include "game/ads/XADSManager.h"
#include "game/ads/XAdsAdpater.h"
#include "game/config/GameSettings.h"
#include "game/sdk/XAnalysis.h"
#include "game/sdk/XAnalysisAdpater.h"
#include "game/sdk/desktop/VLPluginSDKDesktop.h"
#include "game/userdata/XSaveSettings.h"
#include "game/userdata/XUserDataHooks.h"

#ifndef MS_SDK_CONFIG_DIR
// Used when the build defines no folder; being relative, it depends on the working directory.
#define MS_SDK_CONFIG_DIR "sdk"
#endif

namespace {
// The target of the one-shot ads timer.
const int g_AdsTimerOwner = 0;
} // namespace

void XPluginSDKUtil::RegisterDefaults() {
    eng::Settings::SetDefault(ADS_SETTING, "demo");
    eng::Settings::SetDefault(CONFIG_DIR_SETTING, MS_SDK_CONFIG_DIR);
}

std::string XPluginSDKUtil::ConfigDir() { return eng::Settings::GetString(CONFIG_DIR_SETTING, MS_SDK_CONFIG_DIR); }

std::optional<std::string> XPluginSDKUtil::LoadConfig(const std::string& name) {
    const auto path = std::filesystem::path(ConfigDir()) / (name + ".bytes");
    std::error_code ec;
    // The error_code overload reports a file system error as false instead of throwing, so an
    // unreachable folder counts as a missing asset.
    if (!std::filesystem::is_regular_file(path, ec)) {
        eng::Log::Info("plug-in: no {} ({}), its service stays off", name, path.string());
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    VLEncrypt::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Catches a file that exists but could not be opened: that sets the fail bit without the
    // end-of-file bit.
    if (!in && !in.eof()) {
        return eng::FailSoft(std::optional<std::string>(), "plug-in: cannot read {}; its service stays off",
                             path.string());
    }
    // The assets must be encrypted with the key the saves use; a change to that key means
    // encrypting them again.
    auto text = VLEncrypt::DecryptToString(bytes, XSaveSettings::Key());
    if (!text) {
        return eng::FailSoft(std::optional<std::string>(),
                             "plug-in: {} does not decrypt with the save key; its service stays off", path.string());
    }
    return text;
}

void XPluginSDKUtil::Init() {
    // A second start-up in one process (tests) begins from nothing, like the first.
    Reset();
    const std::string ads = eng::Settings::GetString(ADS_SETTING, "demo");
    if (ads != "demo" && ads != "none")
        eng::Log::Warn("plug-in: unknown {} \"{}\" (demo or none); ads are off", ADS_SETTING, ads);
    // Must come before the InitOtherSDK and InitAnalysis calls below, which go through the
    // installed platform.
    VLPluginSDKMgr::Init(std::make_unique<VLPluginSDKDesktop>(
        ads == "demo", eng::Settings::GetString(ANALYTICS_FILE_SETTING), GameSettings::DataDir()));
    // Every save record carries the platform's device id.
    XUserDataHooks::DeviceID = [] { return VLPlatformTool::DeviceID(); };

    if (auto other = LoadConfig(OTHER_CFG)) {
        VLPluginSDKMgr::InitOtherSDK(*other);
        s_EscapeHandler = VLDirector::AddEscapeButtonMethod([] { VLPluginSDKMgr::ExiteGame(); });
    }
    if (auto analytics = LoadConfig(ANALYTICS_CFG)) {
        VLPluginSDKMgr::InitAnalysis(*analytics);
        XAnalysis::Init(std::make_shared<XAnalysisAdpater>());
    }
    VLSchedule::SP()->AddScheduleTimer(VLLoopHandler(&XPluginSDKUtil::InitAds), &g_AdsTimerOwner, ADS_DELAY, 0.0f, 1,
                                       VLSchedule::DEFAULT_TIMER_PRIORITY, false);
}

void XPluginSDKUtil::InitAds(float) {
    auto cfg = LoadConfig(ADS_CFG);
    if (!cfg) return;
    auto adapter = std::make_shared<XAdsAdpater>();
    VLDirector* director = VLDirector::SP();
    // Without a director or with a scale of zero or less, 1 is used, which keeps the division
    // below valid. A UI scale of 2 passes 0.5 to the adapter.
    const float uiScale = director && director->UIScale() > 0.0f ? director->UIScale() : 1.0f;
    adapter->Init(*cfg, 1.0f / uiScale);
    XADSManager::Init(adapter);
}

void XPluginSDKUtil::Reset() {
    if (s_EscapeHandler) VLDirector::RemoveEscapeButtonMethod(s_EscapeHandler);
    s_EscapeHandler = 0;
    // A timer still pending would otherwise run InitAds after the reset and install an adapter
    // again.
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(&g_AdsTimerOwner);
    XADSManager::Reset();
    XAnalysis::Reset();
    XUserDataHooks::DeviceID = nullptr;
    VLPlatformTool::SetDeviceIDSource(nullptr);
    VLPluginSDKMgr::Reset();
}
