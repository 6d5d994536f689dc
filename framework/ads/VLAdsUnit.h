// One ad of the platform, by its id: binds the platform's ad interface, loads, and after a failed
// load asks again every m_ReLoadTime seconds (a scheduler timer) until a load succeeds. The kinds
// (banner, interstitial, rewarded video) override how they show and react. Owned by VLAdsManager;
// its callbacks arrive on the main thread (the manager hands them over). Main thread only.
#pragma once

#include <string>

#include "framework/ads/VLAdsCode.h"

class VLADSPlugin;

class VLAdsUnit {
public:
    static constexpr float DEFAULT_RELOAD_TIME = 45.0f;

    VLAdsUnit(std::string adsID, bool isRewardedVideoAds);
    virtual ~VLAdsUnit();
    VLAdsUnit(const VLAdsUnit&) = delete;
    VLAdsUnit& operator=(const VLAdsUnit&) = delete;

    const std::string& AdsID() const { return m_AdsID; }
    bool IsRewardedVideoAds() const { return m_IsRewardedVideoAds; }
    bool IsFailed() const { return m_IsFailed; }
    float ReLoadTime() const { return m_ReLoadTime; }
    void SetReLoadTime(float seconds) { m_ReLoadTime = seconds; }

    // Binds the platform's ad interface (may be null: then every call does nothing) and asks it
    // to create the ad.
    void Create(VLADSPlugin* plugin);
    void Load();

    virtual VLAdsCode ShowAds() { return VLAdsCode::None; }
    virtual void HideAds();
    virtual bool AdsIsReady();
    virtual void ForceUpdatePosition(int x, int y);
    virtual void Destory();
    virtual bool IsPermission();

    virtual void onAdLoaded();
    virtual void onAdFailedToLoad();
    virtual void onAdOpened() {}
    virtual void onAdClosed() {}
    virtual void onAdLeftApplication() {}
    virtual void onAdStarted() {}
    virtual void onAdRewarded(const std::string& /*type*/) {}
    virtual void onAdCompleted() {}

protected:
    std::string m_AdsID;
    bool m_IsRewardedVideoAds;
    VLADSPlugin* m_VLADSPlugin = nullptr;
    float m_ReLoadTime = DEFAULT_RELOAD_TIME;
    bool m_IsFailed = false;

private:
    void OnReloadTimer(float);
};

// Shown and hidden on request; never paced.
class VLBannerUnit : public VLAdsUnit {
public:
    explicit VLBannerUnit(std::string adsID) : VLAdsUnit(std::move(adsID), false) {}
    VLAdsCode ShowAds() override;
};

// A full-screen ad between moments of play, paced by an interval (or shown by itself when it
// elapses, with automatic showing).
class VLInterstitialUnit : public VLAdsUnit {
public:
    explicit VLInterstitialUnit(std::string adsID) : VLAdsUnit(std::move(adsID), false) {}
    ~VLInterstitialUnit() override;

    // Stores both; with a positive interval starts counting on a per-frame scheduler entry.
    void Init(bool timeFullAuto, float fullTime);
    VLAdsCode ShowAds() override;
    void onAdOpened() override;
    void onAdClosed() override;

    bool TimeFull() const { return m_TimeFull; }
    bool Timing() const { return m_Timing; }
    float CurTime() const { return m_CurTime; }

private:
    VLAdsCode Show();
    void OnFrame(float dt);

    bool m_TimeFullAuto = false;
    float m_FullTime = 0.0f;
    bool m_Timing = false;
    float m_CurTime = 0.0f;
    bool m_TimeFull = false;
};

// A video the player chooses to watch for a reward; its result goes out on the tag bus as
// "RewardedVideoOverADS" with true only for the "complete" type.
class VLRewardedvideoUnit : public VLAdsUnit {
public:
    static constexpr const char* COMPLETE = "complete";

    explicit VLRewardedvideoUnit(std::string adsID) : VLAdsUnit(std::move(adsID), true) {}
    VLAdsCode ShowAds() override;
    void onAdStarted() override;
    void onAdClosed() override;
    void onAdRewarded(const std::string& type) override;
};
