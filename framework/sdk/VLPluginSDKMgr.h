// The game's side of the platform plug-in: holds the installed platform implementation and the
// receiver of ad callbacks, and forwards every call to the implementation. Calls before Init do
// nothing and queries answer null. Static; main thread only (the listener is read by the platform
// when it initialises ads, on the main thread).
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "framework/sdk/VLSystem.h"

class VLPluginSDKMgr {
public:
    static constexpr const char* SYSTEM_IS_NULL = "System is Null";

    // Takes the implementation; a null one throws std::invalid_argument with SYSTEM_IS_NULL.
    static void Init(std::unique_ptr<VLSystem> system);
    static VLSystem* System() { return s_System.get(); }

    static void InitADS(const std::string& adsCfg, float scaleFactor);
    static void InitAnalysis(const std::string& analysisCfg);
    static void InitOtherSDK(const std::string& otherSDKCfg);
    static void ExiteGame();
    static void SetAppPauseOnBackground(bool pause);
    static VLADSPlugin* ADSPlugin();
    static VLAnalysisPlugin* AnalysisPlugin();

    // The receiver the platform's callbacks are forwarded to; read when each callback arrives
    // (on the platform's thread), so it may be set before or after InitADS.
    static IVLADSListener* ADSListener() { return s_ADSListener.load(); }
    static void SetADSListener(IVLADSListener* listener) { s_ADSListener.store(listener); }

    // Drops the implementation (process end and tests).
    static void Reset();

private:
    static inline std::unique_ptr<VLSystem> s_System;
    static inline std::atomic<IVLADSListener*> s_ADSListener{nullptr};
};
