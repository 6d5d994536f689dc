// The receiver of the ad plug-in's callbacks. The plug-in may call it from any of its threads, so
// an implementation must not touch game state directly (VLAdsManager hands every call to the main
// thread). Text arguments are copied by the callee; nothing is kept by reference.
#pragma once

#include <string>

class IVLADSListener {
public:
    virtual ~IVLADSListener() = default;
    virtual void onAdLoaded(const std::string& adsID) = 0;
    virtual void onAdFailedToLoad(const std::string& adsID, const std::string& errorReason) = 0;
    virtual void onAdStarted(const std::string& adsID) = 0;
    virtual void onAdOpened(const std::string& adsID) = 0;
    virtual void onAdClosed(const std::string& adsID) = 0;
    virtual void onAdLeftApplication(const std::string& adsID) = 0;
    virtual void onAdRewarded(const std::string& adsID, const std::string& type, float amount) = 0;
    virtual void onAdCompleted(const std::string& adsID) = 0;
};
