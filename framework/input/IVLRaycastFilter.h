// Lets a room object declare itself untouchable: the 2D raycaster skips a hit whose filters all
// refuse. Implemented by components (tap handles, event listeners). Main thread only.
#pragma once

class IVLRaycastFilter {
public:
    virtual ~IVLRaycastFilter() = default;
    virtual bool IsRaycastValid() = 0;
};
