/*
 * Animates the child named "Body" from a clock that runs only while working. SetWorking stores the
 * rest position and switches updates on or off; Update computes each pose from that stored rest,
 * so offsets do not add up over frames.
 */
#include "game/room/furniture/XTeacherBehaviour.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

eng::Transform* XTeacherBehaviour::Body() const { return GetTransform()->FindChild("Body"); }

void XTeacherBehaviour::SetWorking(bool working) {
    if (working == m_Working) return;
    eng::Transform* body = Body();
    if (!body) return;
    if (!m_RestKnown) {
        m_Rest = body->GetLocalPosition();
        m_RestKnown = true;
    }
    m_Working = working;
    m_Clock = 0.0f;
    SetWantsUpdate(working);
    if (!working) {
        body->SetLocalPosition(m_Rest);
        body->SetLocalRotation(0.0f);
    }
}

void XTeacherBehaviour::Update(float dt) {
    eng::Transform* body = Body();
    if (!m_Working || !body) return;
    m_Clock = std::fmod(m_Clock + dt, WORK_CYCLE);
    const float phase = m_Clock / WORK_CYCLE * 6.2831853f;
    // The nod stays between 0 and WORK_NOD below rest. At m_Clock 0.225 of 0.9, phase is a quarter
    // turn: the body is the full 0.035 down and the tilt, at double rate, is back to 0.
    body->SetLocalPosition({m_Rest.x, m_Rest.y - WORK_NOD * (0.5f + 0.5f * std::sin(phase)), m_Rest.z});
    body->SetLocalRotation(WORK_TILT * std::sin(phase * 2.0f));
}
