// The platform's device identifier. The platform installs where it comes from; without one the
// identifier is empty. Main thread only.
#pragma once

#include <functional>
#include <string>

class VLPlatformTool {
public:
    static std::string DeviceID() { return s_Source ? s_Source() : std::string(); }
    static void SetDeviceIDSource(std::function<std::string()> source) { s_Source = std::move(source); }

private:
    static inline std::function<std::string()> s_Source;
};
