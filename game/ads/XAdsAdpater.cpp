/*
 * Sets up the ad units on the first Init and from then on translates the adapter interface into
 * VLAdsManager calls by ad id. The m_IsInit flag gates every forwarded call, so nothing reaches
 * the manager before its units have been handed over.
 */
#include "game/ads/XAdsAdpater.h"

#include <memory>
#include <vector>

#include "framework/ads/VLAdsManager.h"
#include "game/ads/XADSManager.h"

void XAdsAdpater::Init(const std::string& adsConfig, float scaleFactor) {
    // A repeated Init is ignored whole, including a different configuration or scale factor.
    if (m_IsInit) return;
    m_IsInit = true;
    // Held through its own type so that its interval can be set before it joins the list of base
    // pointers.
    auto interstitial = std::make_shared<VLInterstitialUnit>(XADSManager::InterstitialAdsID);
    interstitial->Init(false, INTERSTITIAL_INTERVAL);
    std::vector<std::shared_ptr<VLAdsUnit>> units = {
        std::make_shared<VLBannerUnit>(XADSManager::BannerAdsID),
        std::make_shared<VLBannerUnit>(XADSManager::RectAdsID),
        interstitial,
        std::make_shared<VLRewardedvideoUnit>(XADSManager::RewardedvideoAdsID),
    };
    VLAdsManager::SP()->Init(units, adsConfig, scaleFactor);
}

void XAdsAdpater::ShowBanner(const std::string& adsID) {
    if (m_IsInit) VLAdsManager::SP()->ShowAds(adsID);
}
void XAdsAdpater::ShowBanner(const std::string& adsID, eng::Vec2 pos, const eng::Camera* camera) {
    if (m_IsInit) VLAdsManager::SP()->ShowAds(adsID, pos, camera);
}
void XAdsAdpater::HideBanner(const std::string& adsID) {
    if (m_IsInit) VLAdsManager::SP()->HideAds(adsID);
}
void XAdsAdpater::ForceUpdatePosition(const std::string& adsID, int x, int y) {
    if (m_IsInit) VLAdsManager::SP()->ForceUpdatePosition(adsID, x, y);
}
bool XAdsAdpater::AdsIsPermission(const std::string& adsID) {
    return m_IsInit && VLAdsManager::SP()->AdsIsPermission(adsID);
}
bool XAdsAdpater::AdsIsReady(const std::string& adsID) { return m_IsInit && VLAdsManager::SP()->AdsIsReady(adsID); }
int XAdsAdpater::ShowInterstitial() {
    // The interface returns plain int, so the enum codes are cast on both the error and the normal
    // path.
    if (!m_IsInit) return static_cast<int>(VLAdsCode::Error);
    return static_cast<int>(VLAdsManager::SP()->ShowAds(XADSManager::InterstitialAdsID));
}
int XAdsAdpater::ShowRewardedVideo() {
    if (!m_IsInit) return static_cast<int>(VLAdsCode::Error);
    return static_cast<int>(VLAdsManager::SP()->ShowAds(XADSManager::RewardedvideoAdsID));
}
