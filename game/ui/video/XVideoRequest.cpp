#include "game/ui/video/XVideoRequest.h"

#include "game/ads/AdsUtils.h"

XVideoRequest::Provider& XVideoRequest::Current() {
    static Provider provider;
    return provider;
}

void XVideoRequest::SetProvider(Provider provider) { Current() = std::move(provider); }

bool XVideoRequest::HasProvider() { return static_cast<bool>(Current()); }

void XVideoRequest::Show(const std::string& adsName, Callback done) {
    if (Provider& p = Current()) {
        p(adsName, std::move(done));
        return;
    }
    AdsUtils::SP()->ShowRewardedVideo(adsName, std::move(done));
}
