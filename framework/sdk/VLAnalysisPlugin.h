// The platform's analytics interface and the value type of event parameters. The platform sees
// two kinds of value: text stays text, every other value arrives as a double made from its text
// form. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

using VLAnalysisValue = std::variant<std::string, int32_t, int64_t, float, double, bool>;
using VLAnalysisParams = std::map<std::string, VLAnalysisValue>;
// What the platform receives for one parameter value.
using VLPlatformValue = std::variant<std::string, double>;
using VLPlatformParams = std::map<std::string, VLPlatformValue>;

class VLAnalysisPlugin {
public:
    virtual ~VLAnalysisPlugin() = default;
    // Absent and empty parameter maps both reach the platform as no map at all.
    void CustomEvent(const std::string& eventID, const VLAnalysisParams* parameters);

    // The platform form of a parameter map: nothing for an absent or empty one.
    static std::optional<VLPlatformParams> ToPlatform(const VLAnalysisParams* parameters);
    // The value's text form read back as a double (true is 1, false 0).
    static VLPlatformValue ToPlatform(const VLAnalysisValue& value);

protected:
    // The platform's own call, with the map already converted.
    virtual void SendEvent(const std::string& eventID, const std::optional<VLPlatformParams>& parameters) = 0;
};
