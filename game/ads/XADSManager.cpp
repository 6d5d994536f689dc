/*
 * Passes the static calls on to the one shared adapter that Init installs and Reset drops. Each
 * call tests the pointer itself, so screens need no check of their own before or after ads are set
 * up.
 */
#include "game/ads/XADSManager.h"

void XADSManager::ShowBanner(const std::string& adsID) {
    if (s_Adapter) s_Adapter->ShowBanner(adsID);
}
void XADSManager::ShowBanner(const std::string& adsID, eng::Vec2 pos, const eng::Camera* camera) {
    if (s_Adapter) s_Adapter->ShowBanner(adsID, pos, camera);
}
void XADSManager::HideBanner(const std::string& adsID) {
    if (s_Adapter) s_Adapter->HideBanner(adsID);
}
void XADSManager::ForceUpdatePosition(const std::string& adsID, int x, int y) {
    if (s_Adapter) s_Adapter->ForceUpdatePosition(adsID, x, y);
}
// The short circuit makes a missing adapter look like a refused permission.
bool XADSManager::AdsIsPermission(const std::string& adsID) { return s_Adapter && s_Adapter->AdsIsPermission(adsID); }
bool XADSManager::AdsIsReady(const std::string& adsID) { return s_Adapter && s_Adapter->AdsIsReady(adsID); }
void XADSManager::PreLoadInterstitial() {
    if (s_Adapter) s_Adapter->PreLoadInterstitial();
}
void XADSManager::PreLoadRewardedVideo() {
    if (s_Adapter) s_Adapter->PreLoadRewardedVideo();
}
// The adapter's code is returned unchanged, so callers cannot tell a missing adapter from an
// adapter that answers 0.
int XADSManager::ShowInterstitial() { return s_Adapter ? s_Adapter->ShowInterstitial() : 0; }
int XADSManager::ShowRewardedVideo() { return s_Adapter ? s_Adapter->ShowRewardedVideo() : 0; }
