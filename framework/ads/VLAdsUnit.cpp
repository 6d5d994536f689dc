/*
 * Passes each unit's requests to the platform plugin and drives reloading and pacing from
 * scheduler callbacks. A failed load arms a timer that calls Load again, and a successful one
 * removes it. Interstitials also count time per frame to decide when showing is allowed, and
 * full-screen kinds load their next ad on closing. Without a plugin, requests do nothing and the
 * ready and permission checks are false.
 */
#include "framework/ads/VLAdsUnit.h"

#include "framework/ads/VLAdsManager.h"
#include "framework/event/VLEventManager.h"
#include "framework/schedule/VLSchedule.h"
#include "framework/sdk/VLADSPlugin.h"
#include "framework/sdk/VLPluginSDKMgr.h"

VLAdsUnit::VLAdsUnit(std::string adsID, bool isRewardedVideoAds)
    : m_AdsID(std::move(adsID)), m_IsRewardedVideoAds(isRewardedVideoAds) {}

VLAdsUnit::~VLAdsUnit() {
    // The scheduler holds handlers bound to this object, so they must go before it does.
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
}

void VLAdsUnit::Create(VLADSPlugin* plugin) {
    m_VLADSPlugin = plugin;
    if (m_VLADSPlugin) m_VLADSPlugin->Create(m_AdsID);
}

void VLAdsUnit::Load() {
    if (m_VLADSPlugin) m_VLADSPlugin->LoadAds(m_AdsID);
}

void VLAdsUnit::HideAds() {
    if (m_VLADSPlugin) m_VLADSPlugin->HideAds(m_AdsID);
}

bool VLAdsUnit::AdsIsReady() { return m_VLADSPlugin && m_VLADSPlugin->AdsIsReady(m_AdsID); }

void VLAdsUnit::ForceUpdatePosition(int x, int y) {
    if (m_VLADSPlugin) m_VLADSPlugin->ForceUpdatePosition(m_AdsID, x, y);
}

void VLAdsUnit::Destory() {
    if (m_VLADSPlugin) m_VLADSPlugin->Destory(m_AdsID);
}

bool VLAdsUnit::IsPermission() { return m_VLADSPlugin && m_VLADSPlugin->IsPermission(m_AdsID); }

void VLAdsUnit::onAdLoaded() {
    m_IsFailed = false;
    VLSchedule::SP()->RemoveSchedule(VLLoopHandler(this, &VLAdsUnit::OnReloadTimer), this);
}

void VLAdsUnit::onAdFailedToLoad() {
    m_IsFailed = true;
    // Adding the timer again restarts its countdown: one attempt m_ReLoadTime after the last failure.
    VLSchedule::SP()->AddScheduleTimer(VLLoopHandler(this, &VLAdsUnit::OnReloadTimer), this, m_ReLoadTime, false);
}

void VLAdsUnit::OnReloadTimer(float) { Load(); }

// Returns None even when the plugin was asked to show, so None is no sign of failure for a banner.
VLAdsCode VLBannerUnit::ShowAds() {
    if (m_VLADSPlugin) m_VLADSPlugin->ShowAds(m_AdsID);
    return VLAdsCode::None;
}

VLInterstitialUnit::~VLInterstitialUnit() {
    // Done here as well as in the base, so OnFrame is unhooked before the members it uses are
    // destroyed.
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
}

void VLInterstitialUnit::Init(bool timeFullAuto, float fullTime) {
    m_TimeFullAuto = timeFullAuto;
    m_FullTime = fullTime;
    // With an interval of zero or less no frame entry is added, and ShowAds goes straight to Show.
    if (m_FullTime > 0.0f) {
        m_Timing = true;
        VLSchedule::SP()->AddScheduleEntry(VLLoopHandler(this, &VLInterstitialUnit::OnFrame), this, false);
    }
}

void VLInterstitialUnit::OnFrame(float dt) {
    if (!m_Timing) return;
    m_CurTime += dt;
    if (m_CurTime < m_FullTime) return;
    // Without automatic showing, the count stops at the interval and waits for ShowAds. With 60
    // seconds set, m_TimeFull turns true on the first frame that reaches 60.
    if (!m_TimeFullAuto) {
        m_Timing = false;
        m_TimeFull = true;
        m_CurTime = 0.0f;
    } else if (!m_IsFailed && Show() == VLAdsCode::OK) {
        m_CurTime = 0.0f;
    }
}

VLAdsCode VLInterstitialUnit::Show() {
    if (!AdsIsReady()) return VLAdsCode::NoReady;
    // AdsIsReady is true only with a plugin bound, so the pointer needs no check of its own.
    m_VLADSPlugin->ShowAds(m_AdsID);
    return VLAdsCode::OK;
}

VLAdsCode VLInterstitialUnit::ShowAds() {
    if (m_TimeFullAuto) return VLAdsCode::None;
    if (m_FullTime <= 0.0f) return Show();
    if (!m_TimeFull) return VLAdsCode::None;
    VLAdsCode code = Show();
    // The next interval starts only after a successful show. On NoReady m_TimeFull stays set, so a
    // later request can try again without waiting.
    if (code == VLAdsCode::OK) {
        m_TimeFull = false;
        m_Timing = true;
    }
    return code;
}

void VLInterstitialUnit::onAdOpened() { VLPluginSDKMgr::SetAppPauseOnBackground(true); }

void VLInterstitialUnit::onAdClosed() {
    VLPluginSDKMgr::SetAppPauseOnBackground(false);
    // The shown ad is used up, so the next one is requested right away.
    Load();
}

VLAdsCode VLRewardedvideoUnit::ShowAds() {
    // Permission is checked first, so a unit with no plugin answers NoPermission, not NoReady.
    if (!IsPermission()) return VLAdsCode::NoPermission;
    if (!AdsIsReady()) return VLAdsCode::NoReady;
    m_VLADSPlugin->ShowAds(m_AdsID);
    return VLAdsCode::OK;
}

void VLRewardedvideoUnit::onAdStarted() { VLPluginSDKMgr::SetAppPauseOnBackground(true); }

void VLRewardedvideoUnit::onAdClosed() {
    VLPluginSDKMgr::SetAppPauseOnBackground(false);
    Load();
}

void VLRewardedvideoUnit::onAdRewarded(const std::string& type) {
    // This is the one place the result is sent; closing the video sends no event by itself.
    VLEventManager::SP()->ExecuteEvent(VLAdsManager::RewardedVideoOver_ADS, VLArgs::Of(type == COMPLETE));
}
