/*
 * Plays a looping page-turning motion on a book and speeds it up for a while after a tap. FastBook
 * raises the animator's Speed parameter and restarts a timer; when the timer fires, the speed
 * returns to 1 and the timer pauses until the next tap.
 */
#include "game/room/furniture/XRoomBookBehaviour.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "framework/schedule/VLSchedule.h"

std::shared_ptr<const eng::AnimatorController> XRoomBookBehaviour::BookController() {
    // The controller is built on the first call and shared as const by its users; speed is set on
    // each book's own animator.
    static const std::shared_ptr<const eng::AnimatorController> controller = [] {
        // Half a second per page: the book rocks and lifts a little as if a page were turned.
        auto clip = std::make_shared<eng::AnimationClip>("BookRead", 0.5f, true);
        // The first and last values are equal, here -6 and below 1.0, so the loop closes without a
        // jump.
        eng::AnimationCurve rock({{0.0f, -6.0f}, {0.25f, 6.0f}, {0.5f, -6.0f}});
        rock.SmoothTangents();
        clip->AddCurve("", eng::AnimProperty::Rotation, rock);
        // The book is narrowest, at 0.85, at 0.125 and 0.375 seconds, midway through each swing of
        // the rock.
        eng::AnimationCurve squash({{0.0f, 1.0f}, {0.125f, 0.85f}, {0.25f, 1.0f}, {0.375f, 0.85f}, {0.5f, 1.0f}});
        squash.SmoothTangents();
        clip->AddCurve("", eng::AnimProperty::ScaleX, squash);
        auto c = std::make_shared<eng::AnimatorController>("Book");
        // The name must match speedParameter below and the SetFloat calls, or changing it would
        // not alter the playing rate.
        c->AddParameter("Speed", eng::AnimParamType::Float, 1.0f);
        eng::AnimState read;
        read.name = "Read";
        read.clip = clip;
        read.speedParameter = "Speed";
        c->AddState(read);
        return c;
    }();
    return controller;
}

void XRoomBookBehaviour::EnsureTimer() {
    // A usable timer is kept, and a missing or dirty one is replaced, so FastBook also works
    // before Start.
    if (m_BasicSchedule && !m_BasicSchedule->IsDirty()) return;
    m_BasicSchedule =
        VLSchedule::SP()->AddScheduleTimer(VLLoopHandler(this, &XRoomBookBehaviour::OnTimer), this, FAST_TIME, true);
}

void XRoomBookBehaviour::Start() { EnsureTimer(); }

void XRoomBookBehaviour::OnEnable() {
    // A book disabled while fast resumes at normal speed.
    if (eng::Animator* a = m_Animator.Get()) a->SetFloat("Speed", 1.0f);
}

void XRoomBookBehaviour::FastBook() {
    // Must come first, since the restart below uses m_BasicSchedule without a check.
    EnsureTimer();
    if (eng::Animator* a = m_Animator.Get()) a->SetFloat("Speed", FAST_SPEED);
    // Restarting clears the elapsed time: the slow-down comes one second after the last tap.
    m_BasicSchedule->ReStart();
}

float XRoomBookBehaviour::Speed() const {
    eng::Animator* a = m_Animator.Get();
    return a ? a->GetFloat("Speed") : 0.0f;
}

void XRoomBookBehaviour::OnTimer(float) {
    if (eng::Animator* a = m_Animator.Get()) a->SetFloat("Speed", 1.0f);
    // Pausing instead of removing lets the next FastBook restart the same timer.
    if (m_BasicSchedule) m_BasicSchedule->Pasue();
}

void XRoomBookBehaviour::OnDestroy() {
    // The scheduler may already be gone at shutdown, hence the check; otherwise the timer must be
    // removed, as its handler points to this object.
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveSchedule(VLLoopHandler(this, &XRoomBookBehaviour::OnTimer), this);
    m_BasicSchedule.reset();
}

// Null is accepted, as each use of m_Animator checks it first.
void XRoomBookBehaviour::SetAnimator(eng::Animator* animator) { m_Animator = animator; }
