// An entry of the material list: a material row and the quantity the player holds, keyed by
// the material id. Shared between the material list and its data source; main thread only.
#pragma once

#include <cstdint>

#include "game/ui/widget/IXLoopScrollItemVo.h"

class XMaterialVo;

class XMaterialPanelItemVo : public IXLoopScrollItemVo<int32_t> {
public:
    XMaterialPanelItemVo(const XMaterialVo* material, int32_t quantity) : MaterialVo(material), Quantity(quantity) {}
    int32_t KeyID() const override;

    const XMaterialVo* MaterialVo = nullptr;
    int32_t Quantity = 0;
};
