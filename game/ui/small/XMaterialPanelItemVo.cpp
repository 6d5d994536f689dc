/*
 * Keys a list entry by its material's id, or by 0 without a row.
 */
#include "game/ui/small/XMaterialPanelItemVo.h"

#include "game/config/XMaterialVo.h"

int32_t XMaterialPanelItemVo::KeyID() const { return MaterialVo ? MaterialVo->ID() : 0; }
