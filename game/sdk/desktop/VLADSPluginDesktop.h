// The desktop platform's ads: a demo provider of our own. A load is answered after the configured
// delay and fails for the configured share of loads; a rewarded video or an interstitial plays as
// a full-screen overlay above every screen (countdown, "广告" label, close ✕) on the frame clock,
// so fixed-step runs watch one in a few frames; banners are strips on the same layer. Every
// callback goes to the listener from the provider's own thread, in the order a phone's plug-in
// sends them; the main thread waits until they have been delivered before it goes on, so they
// reach the game in the frame after they were sent. Calls and the frame clock: main thread only.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "framework/sdk/VLADSPlugin.h"
#include "game/sdk/desktop/VLAdsCallbackThread.h"
#include "game/sdk/desktop/VLDemoAdsConfig.h"

class IVLADSListener;
namespace eng {
class GameObject;
class Text;
class Image;
} // namespace eng

class VLADSPluginDesktop : public VLADSPlugin {
public:
    // Reward types of a video's result.
    static constexpr const char* REWARD_COMPLETE = "complete";
    static constexpr const char* REWARD_SKIPPED = "skipped";
    static constexpr const char* LOAD_NO_FILL = "no fill";

    VLADSPluginDesktop(const VLDemoAdsConfig& config, IVLADSListener* listener);
    ~VLADSPluginDesktop() override;

    void Create(const std::string& name) override;
    void LoadAds(const std::string& name) override;
    void ShowAds(const std::string& name) override;
    void HideAds(const std::string& name) override;
    bool AdsIsReady(const std::string& name) override;
    void ForceUpdatePosition(const std::string& name, int x, int y) override;
    void Destory(const std::string& name) override;
    bool IsPermission(const std::string& name) override;

    // The video or interstitial on screen, if any.
    bool Playing() const { return !m_Playing.empty(); }
    const std::string& PlayingID() const { return m_Playing; }
    float Remaining() const { return m_Remaining; }
    // Closes the playing ad before its end (the ✕, or the back button).
    void ClosePlaying();
    eng::GameObject* OverlayView() const { return m_Overlay.Get(); }
    eng::GameObject* BannerView(const std::string& name) const;
    const VLDemoAdsConfig& Config() const { return m_Config; }
    // Blocks until every callback queued so far has reached the listener (tests).
    void WaitCallbacks() { m_Callbacks.WaitIdle(); }

    // A video is rewarded, an interstitial only shown; banners are the other ids.
    static bool IsVideo(const std::string& name);
    static bool IsFullScreen(const std::string& name);

private:
    struct Unit {
        bool loading = false;
        float loadLeft = 0.0f;
        bool ready = false;
        bool wanted = false; // banner asked to show
        bool placed = false;
        int x = 0, y = 0;
        eng::Ref<eng::GameObject> banner;
    };

    void OnFrame(float dt);
    void Finish(bool watched);
    void BuildOverlay(const std::string& name);
    void UpdateOverlay();
    void ShowBanner(const std::string& name, Unit& unit);
    void PlaceBanner(Unit& unit);
    template <typename F> void Send(F call);

    VLDemoAdsConfig m_Config;
    IVLADSListener* m_Listener;
    eng::Random m_Random;
    std::map<std::string, Unit> m_Units;
    std::string m_Playing;
    float m_Remaining = 0.0f;
    eng::Ref<eng::GameObject> m_Overlay;
    eng::Ref<eng::Text> m_Countdown;
    eng::Ref<eng::GameObject> m_Progress;
    VLAdsCallbackThread m_Callbacks;
};
