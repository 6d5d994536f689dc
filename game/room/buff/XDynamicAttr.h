// One integer attribute: a base value (an overlay buff writes it), the sum of additive changes,
// and the cached result base + sum, refreshed lazily. Plain value type; main thread only.
#pragma once

#include <cstdint>

class XDynamicAttr {
public:
    // Sum to 0, result to base, clean.
    void Reset();
    void UpdateResult();

    int32_t BaseValue() const { return m_BaseValue; }
    void BaseValue(int32_t value);
    int32_t BaseFunValue() const { return m_BaseFunValue; }
    void BaseFunValue(int32_t value);
    // Refreshes first when base or sum changed since the last refresh.
    int32_t ResultValue();
    bool IsDirty() const { return m_IsDirty; }

private:
    int32_t m_BaseValue = 0;
    int32_t m_BaseFunValue = 0;
    int32_t m_ResultValue = 0;
    bool m_IsDirty = false;
};
