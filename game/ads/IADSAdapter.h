// What the game's ad façade forwards to: the game's way of creating and using its ad units.
// Main thread only.
#pragma once

#include <string>

#include "engine/math/Math.h"

namespace eng {
class Camera;
}

class IADSAdapter {
public:
    virtual ~IADSAdapter() = default;
    virtual void Init(const std::string& adsConfig, float scaleFactor) = 0;
    virtual void ShowBanner(const std::string& adsID) = 0;
    virtual void ShowBanner(const std::string& adsID, eng::Vec2 pos, const eng::Camera* camera) = 0;
    virtual void HideBanner(const std::string& adsID) = 0;
    virtual void ForceUpdatePosition(const std::string& adsID, int x, int y) = 0;
    virtual bool AdsIsPermission(const std::string& adsID) = 0;
    virtual bool AdsIsReady(const std::string& adsID) = 0;
    virtual void PreLoadInterstitial() = 0;
    virtual void PreLoadRewardedVideo() = 0;
    virtual int ShowInterstitial() = 0;
    virtual int ShowRewardedVideo() = 0;
};
