// Starts the platform plug-in bridge at start-up: installs the platform (the desktop one, with
// demo ads or none per the setting "platform.ads"), then each service from its encrypted
// configuration asset (other services and the back button; analytics; ads 0.1 s later). A
// missing asset leaves its service off; one that does not decrypt is logged and does the same.
// Main thread only.
#pragma once

#include <optional>
#include <string>

class XPluginSDKUtil {
public:
    static constexpr const char* ADS_SETTING = "platform.ads"; // "demo" (default) or "none"
    static constexpr const char* ANALYTICS_FILE_SETTING = "analytics.file";
    // Where the encrypted configuration assets are (default: the build's generated folder).
    static constexpr const char* CONFIG_DIR_SETTING = "sdk.config.dir";
    static constexpr const char* ADS_CFG = "VLADSCfg";
    static constexpr const char* ANALYTICS_CFG = "VLAnalyticsCfg";
    static constexpr const char* OTHER_CFG = "VLOtherSDKCfg";
    static constexpr float ADS_DELAY = 0.1f;

    static void RegisterDefaults();
    static void Init();
    // The decrypted text of a configuration asset; nothing when it is missing or unreadable.
    static std::optional<std::string> LoadConfig(const std::string& name);
    static std::string ConfigDir();
    // Undoes Init (process end and tests).
    static void Reset();

private:
    static void InitAds(float);
    static inline int s_EscapeHandler = 0;
};
