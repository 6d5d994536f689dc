// The game's ad façade: the game's four ad ids and the calls screens make, forwarded to the
// installed adapter. Without one (no ads configuration) queries answer false, shows answer 0 and
// the rest does nothing. Static; main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "framework/ads/VLAdsManager.h"
#include "game/ads/IADSAdapter.h"

class XADSManager {
public:
    static constexpr const char* BannerAdsID = "banner";
    static constexpr const char* RectAdsID = "rect";
    static constexpr const char* InterstitialAdsID = "interstitial";
    static constexpr const char* RewardedvideoAdsID = "rewardedvideo";
    static constexpr const char* Remove_ADS = VLAdsManager::Remove_ADS;
    static constexpr const char* RewardedVideoOver_ADS = VLAdsManager::RewardedVideoOver_ADS;

    static void Init(std::shared_ptr<IADSAdapter> adapter) { s_Adapter = std::move(adapter); }
    static IADSAdapter* Adapter() { return s_Adapter.get(); }
    static void Reset() { s_Adapter.reset(); }

    static void ShowBanner(const std::string& adsID);
    static void ShowBanner(const std::string& adsID, eng::Vec2 pos, const eng::Camera* camera);
    static void HideBanner(const std::string& adsID);
    static void ForceUpdatePosition(const std::string& adsID, int x, int y);
    static bool AdsIsPermission(const std::string& adsID);
    static bool AdsIsReady(const std::string& adsID);
    static void PreLoadInterstitial();
    static void PreLoadRewardedVideo();
    static int ShowInterstitial();
    static int ShowRewardedVideo();

private:
    static inline std::shared_ptr<IADSAdapter> s_Adapter;
};
