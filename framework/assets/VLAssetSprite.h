// The asset kind of a single sprite. Its loader comes with the renderer (a registered kind);
// until one is registered the item stays without a resource. Main thread only.
#pragma once

#include "framework/assets/VLAssetTemplate.h"

namespace eng {
struct Sprite;
}

class VLAssetSprite : public VLAssetTemplate<eng::Sprite> {
public:
    using VLAssetTemplate::VLAssetTemplate;
};
