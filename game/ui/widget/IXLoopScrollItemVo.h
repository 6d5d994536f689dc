// The entry record of a recycling list: every list entry of the screens carries a key (an int32
// id) by which the list's data source finds it again. Records are shared by pointer between the
// screen and its data source; main thread only.
#pragma once

template <typename TKey> class IXLoopScrollItemVo {
public:
    virtual ~IXLoopScrollItemVo() = default;
    virtual TKey KeyID() const = 0;
};
