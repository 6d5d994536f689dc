/*
 * The setters store a value and mark the attribute dirty, and ResultValue adds base and sum again
 * only when that mark is set. Setting an equal value leaves the mark alone.
 */
#include "game/room/buff/XDynamicAttr.h"

namespace {
// Plain 32-bit arithmetic that wraps like the table tools' integers instead of overflowing.
int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v))); }
} // namespace

void XDynamicAttr::Reset() {
    m_IsDirty = false;
    m_BaseFunValue = 0;
    // The base survives a reset; with the sum at 0 it is also the result.
    m_ResultValue = m_BaseValue;
}

void XDynamicAttr::UpdateResult() {
    m_IsDirty = false;
    // Added in 64 bits, then wrapped: 2147483647 + 1 gives -2147483648.
    m_ResultValue = Wrap(int64_t{m_BaseValue} + m_BaseFunValue);
}

void XDynamicAttr::BaseValue(int32_t value) {
    if (value == m_BaseValue) return;
    m_BaseValue = value;
    m_IsDirty = true;
}

void XDynamicAttr::BaseFunValue(int32_t value) {
    if (value == m_BaseFunValue) return;
    m_BaseFunValue = value;
    m_IsDirty = true;
}

int32_t XDynamicAttr::ResultValue() {
    if (m_IsDirty) UpdateResult();
    return m_ResultValue;
}
