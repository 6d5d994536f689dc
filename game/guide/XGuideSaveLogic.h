// How the tutorial keeps its progress: one call per finished row that asks to be saved. The
// manager owns the one logic in use. XGuideDataSave stores the pair in the main record through
// the guide command. Main thread only.
#pragma once

#include <cstdint>

class XGuideSaveLogic {
public:
    virtual ~XGuideSaveLogic() = default;
    // guideID -1 marks the group as finished.
    virtual void SaveGuide(int32_t groupID, int32_t guideID) = 0;
};

class XGuideDataSave : public XGuideSaveLogic {
public:
    void SaveGuide(int32_t groupID, int32_t guideID) override;
};
