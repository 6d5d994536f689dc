// A component for screens that carry the banner: shows "banner" while enabled, hides it when
// disabled. Main thread only.
#pragma once

#include "engine/core/Component.h"

class XBanner : public eng::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};
