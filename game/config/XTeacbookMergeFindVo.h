// The search key of a research recipe: the two materials in the slots and the teacher's id and
// level. Filled by the research screen and rules; a plain value. Main thread.
#pragma once

#include <cstdint>

class XTeacbookMergeFindVo {
public:
    int32_t Material1 = 0;
    int32_t Material2 = 0;
    int32_t Teacher = 0;
    int32_t TeacherLevel = 0;

    void Clear() { Material1 = Material2 = Teacher = TeacherLevel = -1; }
};
