// The one call screens make to show a rewarded video: it reports the placement to analytics,
// tells the player in a dialog when no video can be shown, and otherwise calls the screen back
// once, on the main thread, with whether the video was watched to its end. A second request
// before the first one's result replaces the first callback. Singleton; main thread only.
#pragma once

#include <functional>
#include <string>

#include "framework/utility/VLSingleton.h"

class VLArgs;

class AdsUtils : public VLSingleton<AdsUtils> {
public:
    using Callback = std::function<void(bool)>;
    static constexpr const char* WATCHED_LOG = "观看视频成功!";

    AdsUtils() = default;
    ~AdsUtils();

    void ShowRewardedVideo(const std::string& adsName, Callback callback);

    // The texts in the system language (chosen on the first request).
    const std::string& NoPermission() const { return m_NoPermission; }
    const std::string& NoReady() const { return m_NoReady; }
    const std::string& CloseBtn() const { return m_CloseBtn; }
    bool Waiting() const { return static_cast<bool>(m_Callback); }

private:
    void ChooseTexts();
    void OnRewardedVideoOver(const std::string& tag, const VLArgs& args);

    bool m_TextsChosen = false;
    std::string m_NoPermission;
    std::string m_NoReady;
    std::string m_CloseBtn;
    Callback m_Callback;
};
