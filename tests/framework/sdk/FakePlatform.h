// A recording platform for the bridge and ads tests: every call on the ad interface is written to
// a journal ("LoadAds rewardedvideo"), readiness and permission are switches per id, and the
// listener the bridge passed at InitADS is kept so a test can call back as the platform would.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/sdk/VLADSPlugin.h"
#include "framework/sdk/VLAnalysisPlugin.h"
#include "framework/sdk/VLSystem.h"

struct FakeADSPlugin : VLADSPlugin {
    std::vector<std::string> calls;
    std::map<std::string, bool> ready, permission;
    std::map<std::string, std::pair<int, int>> position;

    void Create(const std::string& n) override { calls.push_back("Create " + n); }
    void LoadAds(const std::string& n) override { calls.push_back("LoadAds " + n); }
    void ShowAds(const std::string& n) override { calls.push_back("ShowAds " + n); }
    void HideAds(const std::string& n) override { calls.push_back("HideAds " + n); }
    bool AdsIsReady(const std::string& n) override { return ready[n]; }
    void ForceUpdatePosition(const std::string& n, int x, int y) override {
        calls.push_back("ForceUpdatePosition " + n);
        position[n] = {x, y};
    }
    void Destory(const std::string& n) override { calls.push_back("Destory " + n); }
    bool IsPermission(const std::string& n) override { return permission[n]; }

    size_t Count(const std::string& call) const {
        size_t n = 0;
        for (const auto& c : calls) n += c == call;
        return n;
    }
};

struct FakeAnalysisPlugin : VLAnalysisPlugin {
    struct Sent {
        std::string id;
        std::optional<VLPlatformParams> params;
    };
    std::vector<Sent> sent;

protected:
    void SendEvent(const std::string& id, const std::optional<VLPlatformParams>& p) override {
        sent.push_back({id, p});
    }
};

struct FakeSystem : VLSystem {
    FakeADSPlugin ads;
    FakeAnalysisPlugin analysis;
    IVLADSListener* listener = nullptr;
    bool adsInit = false, analysisInit = false;
    std::vector<bool> pauses;
    std::string adsCfg;
    float scale = 0.0f;

    void InitADS(const std::string& cfg, float s, IVLADSListener* l) override {
        adsInit = true;
        adsCfg = cfg;
        scale = s;
        listener = l;
    }
    void InitAnalysis(const std::string&) override { analysisInit = true; }
    void InitOtherSDK(const std::string&) override {}
    void SetAppPauseOnBackground(bool pause) override { pauses.push_back(pause); }
    VLADSPlugin* ADSPlugin() override { return adsInit ? &ads : nullptr; }
    VLAnalysisPlugin* AnalysisPlugin() override { return analysisInit ? &analysis : nullptr; }
};
