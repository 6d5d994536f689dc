/*
 * Maps an attribute index to its slot and passes reads and writes on to it. The writers
 * recalculate the slot before returning, so it is not left dirty.
 */
#include "game/room/buff/XDynamicAttrMgr.h"

#include <cstddef>

namespace {
int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
} // namespace

XDynamicAttr& XDynamicAttrMgr::Lookup(XShareAttr index) {
    const auto i = static_cast<int32_t>(index);
    if (i >= 0 && i < BASE_COUNT) return m_BaseAttr[static_cast<size_t>(i)];
    // Buff indexes are shifted to start at 0: 103 becomes slot 3, while 4 becomes -96 and 106
    // becomes 6, and both of those go to the fallback.
    const int32_t b = i - static_cast<int32_t>(XShareAttr::BuffAttr_Begin);
    if (b >= 0 && b < BUFF_COUNT) return m_BuffAttr[static_cast<size_t>(b)];
    return m_Null;
}

void XDynamicAttrMgr::SetBaseValue(XShareAttr index, int32_t value) {
    // Without this check the value would land in the fallback and be read back through other
    // unmapped indexes.
    if (index == XShareAttr::Invalid) return;
    XDynamicAttr& a = Lookup(index);
    a.BaseValue(value);
    a.UpdateResult();
}

void XDynamicAttrMgr::SetBaseFunValue(XShareAttr index, int32_t value) {
    if (index == XShareAttr::Invalid) return;
    XDynamicAttr& a = Lookup(index);
    a.BaseFunValue(value);
    a.UpdateResult();
}

void XDynamicAttrMgr::ChangeAttr(XShareAttr index, int32_t addValue) {
    if (index == XShareAttr::Invalid) return;
    XDynamicAttr& a = Lookup(index);
    // Changes pile up: +5 and then -2 leave 3. Because the sum wraps, adding the negated amount
    // undoes a change even after an overflow.
    if (addValue != 0) a.BaseFunValue(Wrap(int64_t{a.BaseFunValue()} + addValue));
    a.UpdateResult();
}

int32_t XDynamicAttrMgr::GetValue(XShareAttr index) { return Lookup(index).ResultValue(); }
