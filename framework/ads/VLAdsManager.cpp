/*
 * Routes show, hide and position requests to ad units by id, and carries platform callbacks back
 * to them. Requests run at once on the caller's thread; callbacks go through ToUnit, which posts
 * them to the dispatcher and looks the unit up only when the post runs. Init must come first, as
 * it binds the platform, starts the dispatcher and fills the unit map. The removal event drops
 * every unit but the rewarded ones.
 */
#include "framework/ads/VLAdsManager.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/event/VLEventManager.h"
#include "framework/sdk/VLPluginSDKMgr.h"

VLAdsManager::VLAdsManager() {
    // Registered with this as the owner, which is what lets the destructor take it off with
    // RemoveAllEvent(this).
    VLEventManager::SP()->AddEvent(Remove_ADS, VLEventHandler(this, &VLAdsManager::_onRemoveADS), this);
}

VLAdsManager::~VLAdsManager() {
    // No platform thread may reach a manager that is gone.
    if (VLPluginSDKMgr::ADSListener() == this) VLPluginSDKMgr::SetADSListener(nullptr);
    m_Dispatcher.Stop();
    // Exists is asked first so that teardown doesn't create the event manager again through SP.
    if (VLEventManager::Exists()) VLEventManager::SP()->RemoveAllEvent(this);
}

void VLAdsManager::Init(const std::vector<std::shared_ptr<VLAdsUnit>>& units, const std::string& adsConfig,
                        float scaleFactor) {
    VLPluginSDKMgr::InitADS(adsConfig, scaleFactor);
    // The listener and dispatcher are in place before the first Load, so an early answer from the
    // platform isn't lost.
    VLPluginSDKMgr::SetADSListener(this);
    m_Dispatcher.Start();
    for (const auto& unit : units) {
        // Once ads are removed, only rewarded units are still created. Null entries are skipped.
        if (!unit || !(unit->IsRewardedVideoAds() || !m_removeAds)) continue;
        unit->Create(VLPluginSDKMgr::ADSPlugin());
        unit->Load();
        // Storing the unit after Load is early enough, because its callbacks are posted and run
        // later. A second unit with the same id replaces the first in the map.
        m_ADSUnits[unit->AdsID()] = unit;
    }
}

VLAdsUnit* VLAdsManager::Find(const std::string& adsID) const {
    auto it = m_ADSUnits.find(adsID);
    return it == m_ADSUnits.end() ? nullptr : it->second.get();
}

VLAdsCode VLAdsManager::ShowAds(const std::string& adsID) {
    // Remembers the unit last asked for, or null for an unknown id, even if the show is then
    // refused.
    m_VLAdsUnit = Find(adsID);
    return m_VLAdsUnit ? m_VLAdsUnit->ShowAds() : VLAdsCode::Null;
}

VLAdsCode VLAdsManager::ShowAds(const std::string& adsID, eng::Vec2 worldPos, const eng::Camera* camera) {
    m_VLAdsUnit = Find(adsID);
    if (!m_VLAdsUnit) return VLAdsCode::Null;
    // Screen pixels from the bottom left, then from the top as the platform counts them.
    eng::Vec2 screen = camera ? camera->View().WorldToPointer(worldPos) : worldPos;
    int x = static_cast<int>(screen.x);
    // On a screen 1080 high, a point 200 above the bottom becomes y 880 from the top.
    int y = static_cast<int>(static_cast<float>(eng::Screen::Height()) - screen.y);
    VLAdsCode code = m_VLAdsUnit->ShowAds();
    // The position is sent after the show request and whatever its result code.
    m_VLAdsUnit->ForceUpdatePosition(x, y);
    return code;
}

void VLAdsManager::HideAds(const std::string& adsID) {
    if (auto* unit = Find(adsID)) unit->HideAds();
}

void VLAdsManager::ForceUpdatePosition(const std::string& adsID, int x, int y) {
    if (auto* unit = Find(adsID)) unit->ForceUpdatePosition(x, y);
}

bool VLAdsManager::AdsIsReady(const std::string& adsID) {
    auto* unit = Find(adsID);
    return unit && unit->AdsIsReady();
}

bool VLAdsManager::AdsIsPermission(const std::string& adsID) {
    auto* unit = Find(adsID);
    return unit && unit->IsPermission();
}

void VLAdsManager::_onRemoveADS(const std::string&, const VLArgs&) {
    m_removeAds = true;
    for (auto it = m_ADSUnits.begin(); it != m_ADSUnits.end();) {
        if (it->second->IsRewardedVideoAds()) {
            ++it;
            continue;
        }
        // The platform's ad is released before the entry is erased, since the map may hold the
        // last reference to the unit. For the same reason m_VLAdsUnit is cleared first, or it
        // would dangle.
        it->second->Destory();
        if (m_VLAdsUnit == it->second.get()) m_VLAdsUnit = nullptr;
        it = m_ADSUnits.erase(it);
    }
}

template <typename F> void VLAdsManager::ToUnit(const std::string& adsID, F call) {
    // The id is captured by value because the caller's string may be gone when the post runs. A
    // unit removed in the meantime is not found, and the callback is dropped.
    m_Dispatcher.Post([this, adsID, call] {
        if (auto* unit = Find(adsID)) call(*unit);
    });
}

void VLAdsManager::onAdLoaded(const std::string& adsID) {
    ToUnit(adsID, [](VLAdsUnit& u) { u.onAdLoaded(); });
}
// The error reason is not passed on; the unit only learns that the load failed.
void VLAdsManager::onAdFailedToLoad(const std::string& adsID, const std::string&) {
    ToUnit(adsID, [](VLAdsUnit& u) { u.onAdFailedToLoad(); });
}
void VLAdsManager::onAdStarted(const std::string& adsID) {
    ToUnit(adsID, [](VLAdsUnit& u) { u.onAdStarted(); });
}
void VLAdsManager::onAdOpened(const std::string& adsID) {
    ToUnit(adsID, [](VLAdsUnit& u) { u.onAdOpened(); });
}
void VLAdsManager::onAdClosed(const std::string& adsID) {
    ToUnit(adsID, [](VLAdsUnit& u) { u.onAdClosed(); });
}
void VLAdsManager::onAdLeftApplication(const std::string& adsID) {
    ToUnit(adsID, [](VLAdsUnit& u) { u.onAdLeftApplication(); });
}
// The type is copied into the post for the same lifetime reason as the id; the amount is not used.
void VLAdsManager::onAdRewarded(const std::string& adsID, const std::string& type, float) {
    ToUnit(adsID, [type](VLAdsUnit& u) { u.onAdRewarded(type); });
}
void VLAdsManager::onAdCompleted(const std::string& adsID) {
    ToUnit(adsID, [](VLAdsUnit& u) { u.onAdCompleted(); });
}
