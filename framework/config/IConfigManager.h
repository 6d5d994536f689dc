// Every table manager: Init takes the table's text asset (null when the asset did not load) and
// indexes it once at start-up; the result only tells tests and logs how it went. Main thread.
#pragma once

class VLTextAsset;

class IConfigManager {
public:
    virtual ~IConfigManager() = default;
    virtual bool Init(const VLTextAsset* text) = 0;
};
