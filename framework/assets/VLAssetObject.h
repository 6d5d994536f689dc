// The asset kind of any resource: a template object, a registered kind that claims the path (a
// sound clip) or a text. Main thread only.
#pragma once

#include "framework/assets/VLAssetTemplate.h"

class VLAssetObject : public VLAssetTemplate<void> {
public:
    using VLAssetTemplate::VLAssetTemplate;
};
