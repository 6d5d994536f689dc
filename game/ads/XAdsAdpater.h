// The game's ad adapter: builds the game's four ad units once (banner, rect, a paced
// interstitial, the rewarded video) and hands them to VLAdsManager; afterwards forwards every
// call there. Before Init queries answer false and shows answer Error. Main thread only.
#pragma once

#include "game/ads/IADSAdapter.h"

class XAdsAdpater : public IADSAdapter {
public:
    static constexpr float INTERSTITIAL_INTERVAL = 180.0f;

    void Init(const std::string& adsConfig, float scaleFactor) override;
    bool IsInit() const { return m_IsInit; }

    void ShowBanner(const std::string& adsID) override;
    void ShowBanner(const std::string& adsID, eng::Vec2 pos, const eng::Camera* camera) override;
    void HideBanner(const std::string& adsID) override;
    void ForceUpdatePosition(const std::string& adsID, int x, int y) override;
    bool AdsIsPermission(const std::string& adsID) override;
    bool AdsIsReady(const std::string& adsID) override;
    void PreLoadInterstitial() override {}
    void PreLoadRewardedVideo() override {}
    int ShowInterstitial() override;
    int ShowRewardedVideo() override;

private:
    bool m_IsInit = false;
};
