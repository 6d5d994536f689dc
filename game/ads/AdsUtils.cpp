/*
 * Runs a rewarded video request from the analytics report through the permission and readiness
 * checks to the result event. The callback is held in m_Callback between the request and that
 * event, and a refused request ends in a dialog without touching it.
 */
#include "game/ads/AdsUtils.h"

#include "engine/core/Log.h"
#include "framework/event/VLEventManager.h"
#include "framework/sdk/VLDialogManager.h"
#include "framework/utility/VLUtility.h"
#include "game/ads/XADSManager.h"
#include "game/sdk/XAnalysis.h"

AdsUtils::~AdsUtils() {
    // SP() would create the event manager anew if it had already been ended, hence the Exists()
    // test.
    if (VLEventManager::Exists()) VLEventManager::SP()->RemoveAllEvent(this);
}

void AdsUtils::ChooseTexts() {
    if (m_TextsChosen) return;
    m_TextsChosen = true;
    if (VLUtility::IsChinese()) {
        m_NoPermission = "没有权限，无法获得广告!";
        m_NoReady = "视频广告未填充!";
        m_CloseBtn = "关闭";
    } else {
        m_NoPermission = "No Permission!";
        m_NoReady = "No RewardedVideo!";
        m_CloseBtn = "close";
    }
}

void AdsUtils::ShowRewardedVideo(const std::string& adsName, Callback callback) {
    ChooseTexts();
    XAnalysis::CustomEvent(adsName);
    if (!XADSManager::AdsIsPermission(XADSManager::RewardedvideoAdsID)) {
        VLDialogManager::SP()->ShowDialogClose("", m_NoPermission, m_CloseBtn, nullptr);
        return;
    }
    if (!XADSManager::AdsIsReady(XADSManager::RewardedvideoAdsID)) {
        VLDialogManager::SP()->ShowDialogClose("", m_NoReady, m_CloseBtn, nullptr);
        return;
    }
    // The callback and the listener are in place before the show call, so even an immediate result
    // finds them.
    m_Callback = std::move(callback);
    VLEventManager::SP()->AddEvent(XADSManager::RewardedVideoOver_ADS,
                                   VLEventHandler(this, &AdsUtils::OnRewardedVideoOver), this);
    XADSManager::ShowRewardedVideo();
}

void AdsUtils::OnRewardedVideoOver(const std::string&, const VLArgs& args) {
    VLEventManager::SP()->RemoveEvent(XADSManager::RewardedVideoOver_ADS, this);
    // A missing or non-boolean first argument counts as not watched.
    bool watched = !args.Empty() && args.IsBool(0) && args.GetBool(0);
    // The member is emptied before the call, so a callback that requests another video does not
    // have its new callback wiped.
    Callback callback = std::move(m_Callback);
    m_Callback = nullptr;
    if (callback) callback(watched);
    eng::Log::Debug("{}", WATCHED_LOG);
}
