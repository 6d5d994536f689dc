/*
 * Ties the banner's visibility to the component's enable and disable callbacks.
 */
#include "game/ads/XBanner.h"

#include "game/ads/XADSManager.h"

void XBanner::OnEnable() { XADSManager::ShowBanner(XADSManager::BannerAdsID); }

void XBanner::OnDisable() { XADSManager::HideBanner(XADSManager::BannerAdsID); }
