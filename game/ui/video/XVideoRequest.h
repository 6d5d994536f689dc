// Where the screens that make the school grow ask for a rewarded video: one call with the ad
// name and a callback told whether the video was watched to the end. A video option pays only
// on true. It hands the request to the game's ads layer; tests put their own answer in place.
// Main thread only.
#pragma once

#include <functional>
#include <string>

class XVideoRequest {
public:
    using Callback = std::function<void(bool watched)>;
    using Provider = std::function<void(const std::string& adsName, Callback done)>;

    static void Show(const std::string& adsName, Callback done);
    // Replaces the ads layer (tests, the tour); an empty provider restores it.
    static void SetProvider(Provider provider);
    static bool HasProvider();

private:
    static Provider& Current();
};
