// The attribute buff: while enabled it adds its two amounts to the target's attributes (Add) or
// writes them as base values (Overlay). The only buff class the game registers (factory id 1).
// Main thread only.
#pragma once

#include <memory>

#include "game/room/buff/XBuffFragment.h"

class XAttrBuff : public XBuffFragment {
public:
    static std::unique_ptr<XBuffFragment> Create() { return std::make_unique<XAttrBuff>(); }

protected:
    void onEnable() override;
    // Overlay leaves the base at 0: the value that stood before the buff is not restored.
    void onDisable() override;
};
