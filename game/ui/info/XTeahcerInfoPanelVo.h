// The show argument of the teacher info panel (50006): the teacher's row, whether the player has
// the teacher, its star level and fragments (read from the player's record at show time) and the
// tokens of the teacher the player owns. Shared by pointer with the screen that opens the panel;
// main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <set>

class XTeacherVo;

class XTeahcerInfoPanelVo {
public:
    // The row comes from the teacher table, or from the collection-only table when the id is not
    // a real teacher; null when it is in neither.
    static std::shared_ptr<XTeahcerInfoPanelVo> Create(int32_t teacherId);

    const XTeacherVo* TeacherVo = nullptr;
    bool Own = false;
    int32_t Level = 0;
    int32_t Fragment = 0;
    std::set<int32_t> tokens;
};
