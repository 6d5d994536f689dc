// A record of a one-key or group table: GetKey1 is the key it is indexed by. Main thread.
#pragma once

#include "framework/config/ITabItem.h"

template <typename TKey1> class ITabItemWith1Key : public ITabItem {
public:
    virtual TKey1 GetKey1() const = 0;
};
