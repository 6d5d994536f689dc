// Marks a teacher figure's scene object; the teacher's logic (XTeacher) places and destroys it.
// It has no behaviour of its own. Added by the teacher figure decorator; main thread only.
#pragma once

#include "engine/core/Component.h"

class XTeacherBehaviour : public eng::Component {};
