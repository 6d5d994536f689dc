// Creates the teacher doing research at an office desk: its figure at the desk, the desk showing
// the research state, and the teacher registered with the game manager under the desk type.
// Static; main thread only.
#pragma once

#include <memory>

#include "game/userdata/XBookRDType.h"

class XTeacher;

class XTeacherFactroy {
public:
    // Null (logged) when the teacher table lacks the id.
    static std::shared_ptr<XTeacher> Create(int teacherID, int officeDeskType, XBookRDType type);
};
