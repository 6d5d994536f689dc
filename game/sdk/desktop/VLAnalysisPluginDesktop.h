// The desktop platform's analytics: each event becomes one JSON line appended to a local file,
//   {"time": "<UTC ISO 8601>", "event": "<id>", "params": {"<key>": "<text>" | <number>} | null}
// and nothing leaves the machine. Without a file, events are dropped. Main thread only.
#pragma once

#include <string>

#include "framework/sdk/VLAnalysisPlugin.h"

class VLAnalysisPluginDesktop : public VLAnalysisPlugin {
public:
    explicit VLAnalysisPluginDesktop(std::string file) : m_File(std::move(file)) {}
    const std::string& File() const { return m_File; }

protected:
    void SendEvent(const std::string& eventID, const std::optional<VLPlatformParams>& parameters) override;

private:
    std::string m_File;
    bool m_Warned = false;
};
