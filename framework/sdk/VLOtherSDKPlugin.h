// The platform's third object: created by InitOtherSDK and kept, with no operations of its own.
#pragma once

class VLOtherSDKPlugin {
public:
    virtual ~VLOtherSDKPlugin() = default;
};
