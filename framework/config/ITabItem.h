// Marker of every configuration record. Records are owned by their table manager and handed out
// as const pointers valid for the life of the process. Main thread.
#pragma once

class ITabItem {
public:
    virtual ~ITabItem() = default;
};
