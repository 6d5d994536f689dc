// Our desktop platform under the plug-in bridge, in place of the phone's plug-in: demo ads drawn
// in the game (or none at all), analytics to a local file, a device id kept in the data folder,
// in-game dialogs, and Escape as the platform's back button. It is game code, not framework: its
// views are drawn in the game's house style and it reads the game's settings and screen table,
// while the framework above it only ever sees a VLSystem. Installed once by XPluginSDKUtil;
// main thread only (ad callbacks leave from the demo provider's own thread).
#pragma once

#include <memory>
#include <string>

#include "framework/sdk/VLOtherSDKPlugin.h"
#include "framework/sdk/VLSystem.h"

class VLADSPluginDesktop;
class VLAnalysisPluginDesktop;
class XDesktopDialogs;

class VLPluginSDKDesktop : public VLSystem {
public:
    static constexpr const char* EXIT_QUESTION = "退出游戏?";
    static constexpr const char* EXIT_OK = "确定";
    static constexpr const char* EXIT_CANCEL = "取消";

    // demoAds false: the ads service answers as on a platform without a plug-in.
    VLPluginSDKDesktop(bool demoAds, std::string analyticsFile, std::string dataDir);
    ~VLPluginSDKDesktop() override;

    void InitADS(const std::string& adsCfg, float scaleFactor, IVLADSListener* listener) override;
    void InitAnalysis(const std::string& analysisCfg) override;
    void InitOtherSDK(const std::string& otherSDKCfg) override;
    // The back button: closes the screen on top through its own close control; with none open,
    // asks whether to quit, and quits cleanly on OK.
    void ExiteGame() override;
    VLADSPlugin* ADSPlugin() override;
    VLAnalysisPlugin* AnalysisPlugin() override;

    VLADSPluginDesktop* DemoAds() const { return m_Ads.get(); }
    XDesktopDialogs* Dialogs() const { return m_Dialogs.get(); }
    int ExitDialogID() const { return m_ExitDialog; }
    // The installed desktop platform, or null.
    static VLPluginSDKDesktop* Current();

private:
    void OnFrame(float dt);
    bool CloseTopScreen();

    bool m_DemoAds;
    std::string m_AnalyticsFile;
    std::unique_ptr<VLADSPluginDesktop> m_Ads;
    std::unique_ptr<VLAnalysisPluginDesktop> m_Analysis;
    std::unique_ptr<VLOtherSDKPlugin> m_Other;
    std::unique_ptr<XDesktopDialogs> m_Dialogs;
    int m_ExitDialog = -1;
};
