// The ads service over the platform's ad interface: the live ad units by id, ad removal, and the
// receiver of the platform's ad callbacks. The callbacks may come from any thread; each one is
// posted to a main-thread dispatcher and reaches its unit (and through it the scheduler and the
// tag bus) in the next frame, in arrival order. Singleton created on first use; everything but
// the listener callbacks is main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "framework/ads/VLAdsCode.h"
#include "framework/ads/VLAdsUnit.h"
#include "framework/core/VLMainThreadDispatcher.h"
#include "framework/sdk/IVLADSListener.h"
#include "framework/utility/VLSingleton.h"

namespace eng {
class Camera;
}
class VLArgs;

class VLAdsManager : public VLSingleton<VLAdsManager>, public IVLADSListener {
public:
    static constexpr const char* Remove_ADS = "RemoveADS";
    static constexpr const char* RewardedVideoOver_ADS = "RewardedVideoOverADS";

    VLAdsManager();
    ~VLAdsManager() override;

    void Init(const std::vector<std::shared_ptr<VLAdsUnit>>& units, const std::string& adsConfig, float scaleFactor);

    VLAdsCode ShowAds(const std::string& adsID);
    // Places the ad at a world position (through the camera; without one the values are screen
    // pixels), y turned to count from the top as the platform does.
    VLAdsCode ShowAds(const std::string& adsID, eng::Vec2 worldPos, const eng::Camera* camera);
    void HideAds(const std::string& adsID);
    void ForceUpdatePosition(const std::string& adsID, int x, int y);
    bool AdsIsReady(const std::string& adsID);
    bool AdsIsPermission(const std::string& adsID);
    void Empty() {}

    VLAdsUnit* Find(const std::string& adsID) const;
    bool RemoveAds() const { return m_removeAds; }
    VLMainThreadDispatcher& Dispatcher() { return m_Dispatcher; }

    // IVLADSListener: any thread.
    void onAdLoaded(const std::string& adsID) override;
    void onAdFailedToLoad(const std::string& adsID, const std::string& errorReason) override;
    void onAdStarted(const std::string& adsID) override;
    void onAdOpened(const std::string& adsID) override;
    void onAdClosed(const std::string& adsID) override;
    void onAdLeftApplication(const std::string& adsID) override;
    void onAdRewarded(const std::string& adsID, const std::string& type, float amount) override;
    void onAdCompleted(const std::string& adsID) override;

private:
    void _onRemoveADS(const std::string& tag, const VLArgs& args);
    // Main thread, from the dispatcher: the unit of that id, if it is still there, gets the call.
    template <typename F> void ToUnit(const std::string& adsID, F call);

    std::map<std::string, std::shared_ptr<VLAdsUnit>> m_ADSUnits;
    bool m_removeAds = false;
    VLAdsUnit* m_VLAdsUnit = nullptr;
    VLMainThreadDispatcher m_Dispatcher;
};
