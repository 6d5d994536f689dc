// The attribute set of one buff target: the four base attributes (indexes 0-3), the six buff
// attributes (100-105) and one fallback that stands for every other index, so a bad index in a
// table never touches a real attribute. Writes with Invalid (-1) are ignored. Every write
// refreshes the result at once. Owned by the target's data holder; main thread only.
#pragma once

#include <array>
#include <cstdint>

#include "game/room/buff/XDynamicAttr.h"
#include "game/room/buff/XShareAttr.h"

class XDynamicAttrMgr {
public:
    static constexpr int BASE_COUNT = 4;
    static constexpr int BUFF_COUNT = 6;

    XDynamicAttrMgr() = default;
    virtual ~XDynamicAttrMgr() = default;

    void SetBaseValue(XShareAttr index, int32_t value);
    void SetBaseFunValue(XShareAttr index, int32_t value);
    // Adds to the sum of additive changes.
    void ChangeAttr(XShareAttr index, int32_t addValue);
    int32_t GetValue(XShareAttr index);
    // The attribute behind an index (the fallback for any index out of range); for inspection.
    const XDynamicAttr& Attr(XShareAttr index) const { return const_cast<XDynamicAttrMgr*>(this)->Lookup(index); }

private:
    XDynamicAttr& Lookup(XShareAttr index);

    std::array<XDynamicAttr, BASE_COUNT> m_BaseAttr{};
    std::array<XDynamicAttr, BUFF_COUNT> m_BuffAttr{};
    XDynamicAttr m_Null;
};
