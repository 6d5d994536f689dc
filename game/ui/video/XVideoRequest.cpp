#include "game/ui/video/XVideoRequest.h"

#include "engine/core/Log.h"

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
    // No ads layer in this build yet: the video counts as not watched, so nothing is paid.
    eng::Log::Warn("video \"{}\": no ads layer; counted as not watched", adsName);
    if (done) done(false);
}
