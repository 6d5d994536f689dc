// The platform's ad interface: every call names the ad id it is about. Called from the main thread
// only; results of loads and shows come back later through the IVLADSListener given to InitADS.
#pragma once

#include <string>

class VLADSPlugin {
public:
    virtual ~VLADSPlugin() = default;
    virtual void Create(const std::string& name) = 0;
    virtual void LoadAds(const std::string& name) = 0;
    virtual void ShowAds(const std::string& name) = 0;
    virtual void HideAds(const std::string& name) = 0;
    virtual bool AdsIsReady(const std::string& name) = 0;
    // Pixels, y counted from the top of the screen.
    virtual void ForceUpdatePosition(const std::string& name, int x, int y) = 0;
    virtual void Destory(const std::string& name) = 0;
    virtual bool IsPermission(const std::string& name) = 0;
};
