/*
 * Plays the part of an ad provider on the desktop with drawn demo ads. Each named unit is created,
 * loaded by a countdown that ends in a random fill or no-fill, and then shown as a banner or as
 * the single full-screen ad. OnFrame drives both the loading and the playing countdown. Events are
 * posted to a callback queue and reach the listener on another thread, and the main thread waits
 * for that queue to drain. What a unit is follows from its name alone.
 */
#include "game/sdk/desktop/VLADSPluginDesktop.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/schedule/VLSchedule.h"
#include "framework/sdk/IVLADSListener.h"
#include "game/sdk/desktop/XDesktopOverlay.h"
#include "game/ui/main/XUIStyle.h"

using eng::Color;
using eng::GameObject;

namespace {
constexpr Color VIDEO = Color::Hex(0x9B59B6);
constexpr Color VIDEO_DARK = Color::Hex(0x6C3483);
constexpr Color SCREEN = Color::Hex(0x241B33);
constexpr float BANNER_H = 100.0f;
// For the unit named exactly "rect"; other banners are strips 640 wide and BANNER_H high.
constexpr float RECT_W = 600.0f, RECT_H = 250.0f;
} // namespace

namespace {
// The provider starts 0.1 s after launch, while the time answer (which starts the player data and
// its generators) arrives in wall-clock time: a draw from the run's shared seed sequence would
// swap places with theirs from run to run. A seeded run derives its own seed from the run seed.
int32_t DemoSeed(uint32_t configured) {
    // A configured seed of 0 counts as not set and falls through to the run seed, then to a fresh
    // one.
    if (configured) return static_cast<int32_t>(configured);
    if (auto run = eng::Random::RunSeed()) {
        uint64_t z = *run ^ 0xAD5AD5AD5AD5AD5Dull;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        // The mixed 64 bits are folded down to 32, so the same run seed yields the same demo seed.
        return static_cast<int32_t>(static_cast<uint32_t>(z ^ (z >> 31)));
    }
    return eng::Random::CryptoSeed();
}
} // namespace

VLADSPluginDesktop::VLADSPluginDesktop(const VLDemoAdsConfig& config, IVLADSListener* listener)
    : m_Config(config), m_Listener(listener), m_Random(DemoSeed(config.seed)) {
    VLSchedule::SP()->AddScheduleEntry(VLLoopHandler(this, &VLADSPluginDesktop::OnFrame), this, false);
}

VLADSPluginDesktop::~VLADSPluginDesktop() {
    // The frame entry goes first, so no further frame can post events or touch the units while
    // they are torn down.
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
    // Whatever was queued still reaches the listener, which outlives the platform.
    m_Callbacks.Stop();
    if (auto* go = m_Overlay.Get()) eng::Destroy(go);
    for (auto& [name, unit] : m_Units)
        if (auto* go = unit.banner.Get()) eng::Destroy(go);
}

bool VLADSPluginDesktop::IsVideo(const std::string& name) { return name.find("rewarded") != std::string::npos; }

// The name decides the kind by a case-sensitive search. A name containing neither "rewarded" nor
// "interstitial" is handled as a banner.
bool VLADSPluginDesktop::IsFullScreen(const std::string& name) {
    return IsVideo(name) || name.find("interstitial") != std::string::npos;
}

template <typename F> void VLADSPluginDesktop::Send(F call) {
    // The posted call holds the listener pointer and its own copies of the arguments, not this
    // object, because it runs on the callback thread.
    IVLADSListener* listener = m_Listener;
    if (!listener) return;
    m_Callbacks.Post([listener, call] { call(*listener); });
}

// Creating a name that already exists keeps the unit with its loading, ready and banner state.
void VLADSPluginDesktop::Create(const std::string& name) { m_Units.try_emplace(name); }

void VLADSPluginDesktop::LoadAds(const std::string& name) {
    auto it = m_Units.find(name);
    // A load needs a created unit, and a repeated request neither restarts a running countdown nor
    // replaces a loaded ad.
    if (it == m_Units.end() || it->second.loading || it->second.ready) return;
    it->second.loading = true;
    it->second.loadLeft = m_Config.loadSeconds;
}

bool VLADSPluginDesktop::AdsIsReady(const std::string& name) {
    auto it = m_Units.find(name);
    // A unit may be loaded again while its ad is playing; it still reports not ready until that ad
    // has closed.
    return it != m_Units.end() && it->second.ready && m_Playing != name;
}

bool VLADSPluginDesktop::IsPermission(const std::string& name) { return m_Config.permission && m_Units.count(name); }

void VLADSPluginDesktop::ShowAds(const std::string& name) {
    auto it = m_Units.find(name);
    if (it == m_Units.end()) return;
    Unit& unit = it->second;
    if (!IsFullScreen(name)) {
        // Remembered even when the banner is not loaded yet: OnFrame shows it once the load
        // succeeds.
        unit.wanted = true;
        if (unit.ready) ShowBanner(name, unit);
        return;
    }
    // One full-screen ad at a time, and only a loaded one, as on a phone.
    if (!unit.ready || Playing()) return;
    // Showing uses up the loaded ad, so the next one needs another LoadAds.
    unit.ready = false;
    m_Playing = name;
    m_Remaining = m_Config.videoSeconds;
    BuildOverlay(name);
    Send([name](IVLADSListener& l) { l.onAdOpened(name); });
    Send([name](IVLADSListener& l) { l.onAdStarted(name); });
    m_Callbacks.WaitIdle();
}

void VLADSPluginDesktop::HideAds(const std::string& name) {
    auto it = m_Units.find(name);
    if (it == m_Units.end()) return;
    // Also cancels a show still waiting for its load. The banner object and the ready flag stay,
    // so ShowAds can bring it back at once.
    it->second.wanted = false;
    if (auto* go = it->second.banner.Get()) go->SetActive(false);
}

void VLADSPluginDesktop::ForceUpdatePosition(const std::string& name, int x, int y) {
    auto it = m_Units.find(name);
    if (it == m_Units.end()) return;
    // The position is kept even before a banner exists; ShowBanner applies it after building the
    // object.
    it->second.placed = true;
    it->second.x = x;
    it->second.y = y;
    PlaceBanner(it->second);
}

void VLADSPluginDesktop::Destory(const std::string& name) {
    auto it = m_Units.find(name);
    if (it == m_Units.end()) return;
    if (auto* go = it->second.banner.Get()) eng::Destroy(go);
    // Forgets the unit completely: a load in progress ends without an event, and the name needs
    // Create before it can load again.
    m_Units.erase(it);
}

GameObject* VLADSPluginDesktop::BannerView(const std::string& name) const {
    auto it = m_Units.find(name);
    return it == m_Units.end() ? nullptr : it->second.banner.Get();
}

void VLADSPluginDesktop::OnFrame(float dt) {
    for (auto& [name, unit] : m_Units) {
        if (!unit.loading) continue;
        unit.loadLeft -= dt;
        // With loadSeconds 1 and frames of 0.25 s, the time left is 0.75, 0.5, 0.25 and 0, so the
        // load ends in the fourth frame.
        if (unit.loadLeft > 0.0f) continue;
        unit.loading = false;
        const std::string id = name;
        // One draw is spent per finished load. With a fillRate of 0.8, a draw of 0.5 loads the ad
        // and 0.9 reports no fill.
        if (m_Random.NextDouble() < static_cast<double>(m_Config.fillRate)) {
            unit.ready = true;
            if (unit.wanted) ShowBanner(name, unit);
            Send([id](IVLADSListener& l) { l.onAdLoaded(id); });
        } else {
            Send([id](IVLADSListener& l) { l.onAdFailedToLoad(id, LOAD_NO_FILL); });
        }
    }
    if (Playing()) {
        m_Remaining -= dt;
        if (m_Remaining <= 0.0f)
            Finish(true);
        else
            UpdateOverlay();
    }
    // The callbacks still come from the provider's thread, but this frame waits until they have
    // reached the listener: the main thread then hears them in the next frame, whatever the
    // wall-clock speed of the run, so a seeded run plays out the same with or without drawing.
    m_Callbacks.WaitIdle();
}

// The early way out, used by the close button: a rewarded video reports a skipped reward of 0.
// Does nothing when no ad is playing.
void VLADSPluginDesktop::ClosePlaying() {
    if (!Playing()) return;
    Finish(false);
    m_Callbacks.WaitIdle();
}

void VLADSPluginDesktop::Finish(bool watched) {
    // Copied before m_Playing is cleared, since the events below still need the name.
    const std::string name = m_Playing;
    m_Playing.clear();
    m_Remaining = 0.0f;
    if (auto* go = m_Overlay.Get()) eng::Destroy(go);
    m_Overlay = nullptr;
    // A watched video sends rewarded (amount 1), completed, closed; a skipped one sends rewarded
    // (amount 0), closed. An interstitial sends no reward event, and completed only when it ran to
    // its end.
    if (IsVideo(name)) {
        const char* type = watched ? REWARD_COMPLETE : REWARD_SKIPPED;
        const float amount = watched ? 1.0f : 0.0f;
        Send([name, type, amount](IVLADSListener& l) { l.onAdRewarded(name, type, amount); });
    }
    if (watched) Send([name](IVLADSListener& l) { l.onAdCompleted(name); });
    Send([name](IVLADSListener& l) { l.onAdClosed(name); });
}

void VLADSPluginDesktop::BuildOverlay(const std::string& name) {
    GameObject* layer = XDesktopOverlay::AdsLayer();
    auto* root = XUIStyle::Fill(layer, IsVideo(name) ? "RewardedVideo" : "Interstitial");
    // Takes every touch: nothing of the game below can be pressed while an ad plays.
    root->AddComponent<eng::Image>()->color = Color(0, 0, 0, 0.9f);

    auto* screen = XUIStyle::Node(root, "Screen", {0.5f, 0.5f}, {576, 760}, {0, 10});
    XUIStyle::AddImage(XUIStyle::Node(screen, "Shadow", {0.5f, 0.5f}, {576, 760}, {0, -6}), XUIStyle::ShadowSprite());
    XUIStyle::AddImage(XUIStyle::Fill(screen, "Background"),
                       XDesktopOverlay::RoundRect("AdScreen", SCREEN, 16, VIDEO, 4));
    XUIStyle::AddIcon(screen, "🏫", 200, {0.5f, 0.5f}, {0, 120});
    auto* title = XUIStyle::Node(screen, "Title", {0.5f, 0.5f}, {520, 60}, {0, -40});
    XUIStyle::AddLabel(title, "怪兽学校 · 演示广告", 40, Color::White(), eng::TextAnchor::MiddleCenter, true, 2,
                       VIDEO_DARK);
    auto* body = XUIStyle::Node(screen, "Body", {0.5f, 0.5f}, {520, 90}, {0, -120});
    XUIStyle::AddLabel(body, IsVideo(name) ? "看完整段视频即可领取奖励" : "广告结束后自动返回游戏", 26,
                       Color::Hex(0xEDE3F5), eng::TextAnchor::MiddleCenter);

    // The progress of the video along the bottom of its screen.
    auto* track = XUIStyle::Node(screen, "Track", {0.5f, 0.0f}, {480, 16}, {0, 48});
    XUIStyle::AddImage(track, XDesktopOverlay::RoundRect("AdTrack", Color::Hex(0x4A3A5E), 8, Color::Clear(), 0));
    // Starts with no width and is anchored to the left edge of the track, so UpdateOverlay makes
    // it grow rightwards by changing the width alone.
    auto* fill = XUIStyle::Node(track, "Fill", {0.0f, 0.5f}, {0, 16}, {0, 0});
    XUIStyle::AddImage(fill, XDesktopOverlay::RoundRect("AdTrackFill", VIDEO, 8, Color::Clear(), 0));
    m_Progress = fill;

    // The label every ad carries, and the countdown with the close ✕ at the top.
    auto* tag = XUIStyle::Node(root, "AdLabel", {0.0f, 1.0f}, {96, 48}, {XUIStyle::SIDE_MARGIN, -XUIStyle::TOP_MARGIN});
    XUIStyle::AddImage(tag, XDesktopOverlay::RoundRect("AdLabel", VIDEO, 12, VIDEO_DARK, 3));
    XUIStyle::AddLabel(tag, "广告", 26, Color::White(), eng::TextAnchor::MiddleCenter, true);

    // Shifted left by the side margin, the 64 of the close button and a gap of 16, so the two do
    // not overlap.
    auto* count = XUIStyle::Node(root, "Countdown", {1.0f, 1.0f}, {128, 56},
                                 {-(XUIStyle::SIDE_MARGIN + 64 + 16), -XUIStyle::TOP_MARGIN - 4});
    XUIStyle::AddImage(count, XUIStyle::DarkPillSprite());
    XUIStyle::AddIcon(count, "⏱", 32, {0.0f, 0.5f}, {14, 0});
    auto* seconds = XUIStyle::Node(count, "Seconds", {1.0f, 0.5f}, {72, 56}, {-8, 0});
    m_Countdown = XUIStyle::AddLabel(seconds, "", 30, Color::White(), eng::TextAnchor::MiddleCenter, true);

    auto* close =
        XUIStyle::Node(root, "CloseBtn", {1.0f, 1.0f}, {64, 64}, {-XUIStyle::SIDE_MARGIN, -XUIStyle::TOP_MARGIN + 4});
    auto* face = XUIStyle::AddImage(close, XUIStyle::CircleSprite(XUIStyle::PANEL_BORDER), eng::ImageType::Simple);
    auto* button = close->AddComponent<eng::Button>();
    button->targetGraphic = face;
    XUIStyle::AddLabel(close, "✕", 32, XUIStyle::PANEL_BORDER, eng::TextAnchor::MiddleCenter, true);
    button->AddListener([this] { ClosePlaying(); });

    m_Overlay = root;
    // Fills in the countdown text at once; it was created empty and the next frame has not run
    // yet.
    UpdateOverlay();
}

void VLADSPluginDesktop::UpdateOverlay() {
    // Rounded up, so the label reaches 0 only when no time is left. With 3.2 s of a 5 s video
    // remaining it shows 4, and the bar is 0.36 of 480, or 172.8 wide.
    if (auto* text = m_Countdown.Get())
        text->SetText(fmt::format("{} 秒", static_cast<int>(std::ceil(std::max(0.0f, m_Remaining)))));
    if (auto* fill = m_Progress.Get()) {
        // A video length of zero or less would break the division, so 1 stands in for it.
        const float length = m_Config.videoSeconds > 0.0f ? m_Config.videoSeconds : 1.0f;
        const float done = std::clamp(1.0f - m_Remaining / length, 0.0f, 1.0f);
        eng::EnsureRect(fill)->sizeDelta.x = 480.0f * done;
    }
}

void VLADSPluginDesktop::ShowBanner(const std::string& name, Unit& unit) {
    // Built on the first show and reused after that; later calls only switch the object on again.
    if (!unit.banner) {
        const bool rect = name == "rect";
        GameObject* layer = XDesktopOverlay::AdsLayer();
        auto* strip =
            XUIStyle::Node(layer, "Banner_" + name, {0.5f, 0.0f},
                           rect ? eng::Vec2{RECT_W, RECT_H} : eng::Vec2{640, BANNER_H}, {0, rect ? 140.0f : 0.0f});
        XUIStyle::AddImage(strip, XDesktopOverlay::RoundRect("AdBanner", SCREEN, rect ? 16 : 0, VIDEO, 3));
        auto* tag = XUIStyle::Node(strip, "AdLabel", {0.0f, 1.0f}, {72, 36}, {12, -10});
        XUIStyle::AddImage(tag, XDesktopOverlay::RoundRect("AdLabel", VIDEO, 12, VIDEO_DARK, 3));
        XUIStyle::AddLabel(tag, "广告", 22, Color::White(), eng::TextAnchor::MiddleCenter, true);
        XUIStyle::AddIcon(strip, "🏫", rect ? 120 : 64, {rect ? 0.5f : 0.0f, 0.5f},
                          {rect ? 0.0f : 130.0f, rect ? 30.0f : 0.0f});
        auto* text = XUIStyle::Node(strip, "Text", {0.5f, rect ? 0.0f : 0.5f}, {rect ? 520.0f : 400.0f, 40},
                                    {rect ? 0.0f : 60.0f, rect ? 40.0f : 0.0f});
        XUIStyle::AddLabel(text, "怪兽学校 · 演示横幅", 26, Color::White(), eng::TextAnchor::MiddleCenter, true);
        unit.banner = strip;
        PlaceBanner(unit);
    }
    unit.banner->SetActive(true);
}

void VLADSPluginDesktop::PlaceBanner(Unit& unit) {
    GameObject* go = unit.banner.Get();
    // A banner without a requested position keeps the one ShowBanner gave it: the bottom edge, or
    // 140 above it for "rect".
    if (!go || !unit.placed) return;
    // The platform's pixels count from the top; the banner's centre goes there.
    eng::Canvas* canvas = XDesktopOverlay::AdsCanvas();
    // Canvas units times the scale factor give the height in pixels, needed to flip y: on a screen
    // 1280 high, y = 1200 from the top becomes 80 from the bottom.
    const float screenH = canvas->CanvasSize().y * canvas->ScaleFactor();
    eng::Vec2 p = canvas->ScreenToCanvas({static_cast<float>(unit.x), screenH - static_cast<float>(unit.y)});
    auto* rt = eng::EnsureRect(go);
    // Anchoring to the bottom left corner makes p an offset from there, and the middle pivot puts
    // the banner's centre on it.
    rt->Place({0.0f, 0.0f}, rt->sizeDelta, p, {0.5f, 0.5f});
}
