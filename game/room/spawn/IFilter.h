// One test in a list of filters: true when the thing under test passes. Interface; main thread.
#pragma once

class IFilter {
public:
    virtual ~IFilter() = default;
    virtual bool Execute() = 0;
};
