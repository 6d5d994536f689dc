// Marks a teacher figure's scene object; the teacher's logic (XTeacher) places and destroys it.
// While a research runs at the teacher's desk the teacher works: the body nods over the desk and
// tilts as if writing. Added by the teacher figure decorator; main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class XTeacherBehaviour : public eng::Component {
public:
    static constexpr float WORK_CYCLE = 0.9f;
    static constexpr float WORK_NOD = 0.035f; // world units
    static constexpr float WORK_TILT = 4.0f;  // degrees

    void SetWorking(bool working);
    bool IsWorking() const { return m_Working; }

protected:
    void Update(float dt) override;

private:
    eng::Transform* Body() const;
    bool m_Working = false;
    bool m_RestKnown = false;
    eng::Vec3 m_Rest;
    float m_Clock = 0.0f;
};
