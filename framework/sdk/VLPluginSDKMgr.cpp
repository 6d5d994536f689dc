/*
 * Forwards the game's calls to the installed platform implementation and the platform's ad
 * callbacks back to the game. Outgoing calls go through s_System and do nothing while it is null;
 * they aren't queued for a later Init. Incoming callbacks reach one proxy object, which looks up
 * the current receiver each time, so the receiver can change without initialising ads again.
 */
#include "framework/sdk/VLPluginSDKMgr.h"

#include <stdexcept>

#include "framework/sdk/IVLADSListener.h"

namespace {
// What the platform is given as its listener: every callback goes to the receiver in force when
// it arrives, unchanged. Dropped when there is none.
class VLADSListenerProxy final : public IVLADSListener {
public:
    void onAdLoaded(const std::string& id) override {
        // The receiver is loaded once into a local, so the null test and the call use the same
        // pointer even if another thread swaps it in between. The other callbacks do the same.
        if (auto* l = VLPluginSDKMgr::ADSListener()) l->onAdLoaded(id);
    }
    void onAdFailedToLoad(const std::string& id, const std::string& reason) override {
        if (auto* l = VLPluginSDKMgr::ADSListener()) l->onAdFailedToLoad(id, reason);
    }
    void onAdStarted(const std::string& id) override {
        if (auto* l = VLPluginSDKMgr::ADSListener()) l->onAdStarted(id);
    }
    void onAdOpened(const std::string& id) override {
        if (auto* l = VLPluginSDKMgr::ADSListener()) l->onAdOpened(id);
    }
    void onAdClosed(const std::string& id) override {
        if (auto* l = VLPluginSDKMgr::ADSListener()) l->onAdClosed(id);
    }
    void onAdLeftApplication(const std::string& id) override {
        if (auto* l = VLPluginSDKMgr::ADSListener()) l->onAdLeftApplication(id);
    }
    void onAdRewarded(const std::string& id, const std::string& type, float amount) override {
        if (auto* l = VLPluginSDKMgr::ADSListener()) l->onAdRewarded(id, type, amount);
    }
    void onAdCompleted(const std::string& id) override {
        if (auto* l = VLPluginSDKMgr::ADSListener()) l->onAdCompleted(id);
    }
};
// Has static storage, so the pointer given to the platform in InitADS doesn't depend on the
// lifetime of a receiver or an implementation.
VLADSListenerProxy g_Proxy;
} // namespace

void VLPluginSDKMgr::Init(std::unique_ptr<VLSystem> system) {
    // Checked before the assignment, so a failed Init leaves an earlier implementation in place.
    if (!system) throw std::invalid_argument(SYSTEM_IS_NULL);
    s_System = std::move(system);
}

void VLPluginSDKMgr::InitADS(const std::string& adsCfg, float scaleFactor) {
    if (s_System) s_System->InitADS(adsCfg, scaleFactor, &g_Proxy);
}

void VLPluginSDKMgr::InitAnalysis(const std::string& analysisCfg) {
    if (s_System) s_System->InitAnalysis(analysisCfg);
}

void VLPluginSDKMgr::InitOtherSDK(const std::string& otherSDKCfg) {
    if (s_System) s_System->InitOtherSDK(otherSDKCfg);
}

void VLPluginSDKMgr::ExiteGame() {
    if (s_System) s_System->ExiteGame();
}

void VLPluginSDKMgr::SetAppPauseOnBackground(bool pause) {
    if (s_System) s_System->SetAppPauseOnBackground(pause);
}

VLADSPlugin* VLPluginSDKMgr::ADSPlugin() { return s_System ? s_System->ADSPlugin() : nullptr; }

VLAnalysisPlugin* VLPluginSDKMgr::AnalysisPlugin() { return s_System ? s_System->AnalysisPlugin() : nullptr; }

void VLPluginSDKMgr::Reset() {
    // The implementation goes first, so a callback raised from its destructor still finds the
    // receiver.
    s_System.reset();
    s_ADSListener.store(nullptr);
}
