// The game's analytics façade: events go to the installed adapter; without one (no analytics
// configuration) they are dropped. Static; main thread only.
#pragma once

#include <memory>
#include <string>

#include "game/sdk/IAnalysisAdapter.h"

class XAnalysis {
public:
    static void Init(std::shared_ptr<IAnalysisAdapter> adapter) { s_Adapter = std::move(adapter); }
    static IAnalysisAdapter* Adapter() { return s_Adapter.get(); }
    static void CustomEvent(const std::string& eventID, const VLAnalysisParams* parameters = nullptr) {
        if (s_Adapter) s_Adapter->CustomEvent(eventID, parameters);
    }
    static void Reset() { s_Adapter.reset(); }

private:
    static inline std::shared_ptr<IAnalysisAdapter> s_Adapter;
};
