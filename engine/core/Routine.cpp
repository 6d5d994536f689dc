/*
 * Drives a coroutine one frame step at a time. Step hands the outermost coroutine to StepHandle,
 * which checks what it waits for, recurses into an awaited child, and resumes the body once the
 * wait is over. The body's next co_await then records the new wait in the promise.
 */
#include "engine/core/Routine.h"

namespace eng {

void Routine::Release() {
    if (m_Handle) {
        if (m_Handle.promise().child) m_Handle.promise().child.destroy();
        m_Handle.destroy();
        m_Handle = {};
    }
}

// Returns true while the coroutine behind h still runs.
bool Routine::StepHandle(Handle h, float scaledDt, float realDt, bool first) {
    auto& p = h.promise();
    if (!first) {
        switch (p.wait) {
        case WaitKind::None:
        case WaitKind::Frame:
            break;
        case WaitKind::Seconds:
            // Time past the end is dropped: 0.05 s with steps of 0.02 leaves 0.03, 0.01, then
            // -0.01, so the third step resumes.
            p.remaining -= scaledDt;
            if (p.remaining > 0.0) return true;
            break;
        case WaitKind::RealSeconds:
            p.remaining -= realDt;
            if (p.remaining > 0.0) return true;
            break;
        case WaitKind::Until:
            if (!p.condition || !p.condition()) return true;
            break;
        case WaitKind::Child:
            if (p.child && StepHandle(p.child, scaledDt, realDt, false)) return true;
            break;
        }
    }
    for (;;) {
        if (p.child) {
            auto err = p.child.promise().error;
            // A finished coroutine stays suspended at final_suspend, so its frame has to be freed
            // here.
            p.child.destroy();
            p.child = {};
            if (err) std::rethrow_exception(err);
        }
        // Cleared before resume, because the body writes its next wait during that call.
        p.wait = WaitKind::None;
        p.condition = nullptr;
        h.resume();
        if (h.done()) {
            if (p.error) std::rethrow_exception(std::exchange(p.error, nullptr));
            return false;
        }
        if (p.wait != WaitKind::Child) return true;
        // A new child runs at once until its first wait, as a started routine does.
        if (StepHandle(p.child, scaledDt, realDt, true)) return true;
    }
}

bool Routine::Step(float scaledDt, float realDt) {
    // Resuming a finished coroutine is undefined behaviour, so later calls stop here.
    if (Done()) return false;
    bool first = !m_Handle.promise().begun;
    m_Handle.promise().begun = true;
    return StepHandle(m_Handle, scaledDt, realDt, first);
}

} // namespace eng
