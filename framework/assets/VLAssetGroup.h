// The asset kind of a group: a text listing other asset ids (a JSON array) that are loaded with
// the group and released with it. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/assets/VLAssetTemplate.h"
#include "framework/assets/VLTextAsset.h"

class VLAssetGroup : public VLAssetTemplate<VLTextAsset> {
public:
    using VLAssetTemplate::VLAssetTemplate;

    const std::vector<int32_t>& Members() const { return m_Members; }

protected:
    void loadComplete() override;
    void dispose() override;

private:
    std::vector<int32_t> m_Members;
};
