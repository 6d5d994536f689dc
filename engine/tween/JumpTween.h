// A jump: the object moves from where it is to an end point while hopping the given number of
// times with the given height (world units). The hops are parabolas over time; the ease applies
// to the ground movement. It lands exactly on the end point. Main thread only.
#pragma once

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

class Transform;

class JumpTween : public Tween {
public:
    JumpTween(Transform* transform, bool local, Vec3 end, float power, int numJumps, float duration);

    JumpTween& ChangeEndValue(Vec3 end);
    Vec3 StartValue() const { return m_Start; }

protected:
    void Startup() override;
    void Apply(float eased, float localTime) override;

private:
    Transform* m_Transform;
    bool m_Local;
    Vec3 m_Start;
    Vec3 m_End;
    float m_Power;
    int m_NumJumps;
};

} // namespace eng
