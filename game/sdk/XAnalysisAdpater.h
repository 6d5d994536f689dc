// The game's analytics adapter: events go to the platform's analytics interface (nothing is
// sent while the platform has none). Main thread only.
#pragma once

#include "framework/sdk/VLPluginSDKMgr.h"
#include "game/sdk/IAnalysisAdapter.h"

class XAnalysisAdpater : public IAnalysisAdapter {
public:
    void CustomEvent(const std::string& eventID, const VLAnalysisParams* parameters) override {
        if (auto* plugin = VLPluginSDKMgr::AnalysisPlugin()) plugin->CustomEvent(eventID, parameters);
    }
};
