// A platform implementation of the plug-in bridge: it initialises the platform's ads, analytics and
// other services from their configuration texts and hands out their interfaces (null while a
// service is not initialised, which makes every call of that service do nothing). Installed once
// through VLPluginSDKMgr::Init and kept for the process. Main thread only.
#pragma once

#include <string>

class IVLADSListener;
class VLADSPlugin;
class VLAnalysisPlugin;

class VLSystem {
public:
    virtual ~VLSystem() = default;
    // The listener receives the ad callbacks, possibly on a platform thread.
    virtual void InitADS(const std::string& adsCfg, float scaleFactor, IVLADSListener* listener) = 0;
    virtual void InitAnalysis(const std::string& analysisCfg) = 0;
    virtual void InitOtherSDK(const std::string& otherSDKCfg) = 0;
    virtual void SetAppPauseOnBackground(bool /*pause*/) {}
    virtual void ExiteGame() {}
    virtual VLADSPlugin* ADSPlugin() = 0;
    virtual VLAnalysisPlugin* AnalysisPlugin() = 0;
};

// The implementation of platforms without a plug-in: it creates no objects, so every service
// answers as if its configuration were missing.
class VLPluginSDKNone : public VLSystem {
public:
    void InitADS(const std::string&, float, IVLADSListener*) override {}
    void InitAnalysis(const std::string&) override {}
    void InitOtherSDK(const std::string&) override {}
    VLADSPlugin* ADSPlugin() override { return nullptr; }
    VLAnalysisPlugin* AnalysisPlugin() override { return nullptr; }
};
