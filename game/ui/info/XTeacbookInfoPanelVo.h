// What the textbook info panel (50016) shows: the textbook's row, the player's record of it and
// the names in its research formula. The panel keeps one and refills it at every show; the row
// is owned by its table and the record shared with the player data. Main thread only.
#pragma once

#include <memory>
#include <string>

class XTeacbookVo;
class XTeacbookPo;

class XTeacbookInfoPanelVo {
public:
    static constexpr const char* ANY_TEACHER = "任意老师";

    // Fills the formula names from the research table; unknown ids give empty names.
    void Fill(const XTeacbookVo* teacbookVo, std::shared_ptr<XTeacbookPo> teacbookPo);

    const XTeacbookVo* TeacbookVo = nullptr;
    std::shared_ptr<XTeacbookPo> TeacbookPo;
    std::string TeacherName;
    std::string MaterialAName;
    std::string MaterialBName;
};
