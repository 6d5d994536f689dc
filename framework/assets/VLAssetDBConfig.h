// The asset kind of a configuration table: the table's text. Main thread only.
#pragma once

#include "framework/assets/VLAssetTemplate.h"
#include "framework/assets/VLTextAsset.h"

class VLAssetDBConfig : public VLAssetTemplate<VLTextAsset> {
public:
    using VLAssetTemplate::VLAssetTemplate;
};
