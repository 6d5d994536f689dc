// Routines: functions that wait (a frame, some seconds, a condition or another routine) and
// resume, written as C++20 coroutines returning eng::Routine. A routine runs on a RoutineHost
// component until its first wait as soon as it is started, then once per frame in the routine
// stage; it ends with its host. Pass arguments by value: a coroutine keeps copies, not captures
// of a lambda that has gone away. Main thread only.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace eng {

struct WaitFrame {};
struct WaitSeconds {
    float seconds;
};
struct WaitRealSeconds {
    float seconds;
};
struct WaitUntil {
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, Frame, Seconds, RealSeconds, Until, Child };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double remaining = 0.0;
        std::function<bool()> condition;
        Handle child;
        std::exception_ptr error;
        bool begun = false;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitFrame) {
            wait = WaitKind::Frame;
            return {};
        }
        std::suspend_always await_transform(WaitSeconds w) {
            wait = WaitKind::Seconds;
            remaining = w.seconds;
            return {};
        }
        std::suspend_always await_transform(WaitRealSeconds w) {
            wait = WaitKind::RealSeconds;
            remaining = w.seconds;
            return {};
        }
        std::suspend_always await_transform(WaitUntil w) {
            wait = WaitKind::Until;
            condition = std::move(w.condition);
            return {};
        }
        // Waiting for another routine: the child runs first, in the same frames, until it ends.
        std::suspend_always await_transform(Routine&& sub) {
            wait = WaitKind::Child;
            child = std::exchange(sub.m_Handle, {});
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : m_Handle(std::exchange(o.m_Handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Release();
            m_Handle = std::exchange(o.m_Handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    bool Valid() const { return static_cast<bool>(m_Handle); }
    bool Done() const { return !m_Handle || m_Handle.done(); }

    // Advances the routine by one frame step; returns true while it still runs. An exception
    // escaping the routine ends it and is rethrown to the caller.
    bool Step(float scaledDt, float realDt);

private:
    explicit Routine(Handle h) : m_Handle(h) {}
    void Release();
    static bool StepHandle(Handle h, float scaledDt, float realDt, bool first);

    Handle m_Handle;
};

} // namespace eng
