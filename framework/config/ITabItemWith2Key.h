// A record of a two-key table: grouped by GetKey1, then keyed by GetKey2 inside its group. Main thread.
#pragma once

#include "framework/config/ITabItem.h"

template <typename TKey1, typename TKey2> class ITabItemWith2Key : public ITabItem {
public:
    virtual TKey1 GetKey1() const = 0;
    virtual TKey2 GetKey2() const = 0;
};
