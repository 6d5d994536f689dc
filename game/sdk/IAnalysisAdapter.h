// What the game's analytics façade forwards events to. Main thread only.
#pragma once

#include <string>

#include "framework/sdk/VLAnalysisPlugin.h"

class IAnalysisAdapter {
public:
    virtual ~IAnalysisAdapter() = default;
    virtual void CustomEvent(const std::string& eventID, const VLAnalysisParams* parameters) = 0;
};
