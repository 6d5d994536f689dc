/*
 * Turns whole gestures into closures on one shared first-in, first-out queue, which Pump drains
 * one entry per call. The closures hold their coordinates by value and call the Input setters only
 * when they run, so queuing a gesture leaves Input untouched. Gestures queued back to back play
 * one after another.
 */
#include "engine/input/InputSimulator.h"

namespace eng {

void InputSimulator::Tap(Vec2 p) {
    Queue([p] {
        Input::SetMousePosition(p);
        Input::SetMouseButton(0, true);
    });
    Queue([p] {
        Input::SetMousePosition(p);
        Input::SetMouseButton(0, false);
    });
}

void InputSimulator::Drag(Vec2 from, Vec2 to, int steps) {
    if (steps < 1) steps = 1;
    Queue([from] {
        Input::SetMousePosition(from);
        Input::SetMouseButton(0, true);
    });
    for (int i = 1; i <= steps; ++i) {
        // From x = 0 to x = 80 in 8 steps the moves land on 10, 20 and so on up to 80, so the
        // pointer reaches the target before the release.
        Vec2 p = Vec2::Lerp(from, to, static_cast<float>(i) / steps);
        Queue([p] { Input::SetMousePosition(p); });
    }
    Queue([to] {
        Input::SetMousePosition(to);
        Input::SetMouseButton(0, false);
    });
}

void InputSimulator::PressKey(Key key) {
    Queue([key] { Input::SetKey(key, true); });
    Queue([key] { Input::SetKey(key, false); });
}

void InputSimulator::Scroll(Vec2 p, Vec2 delta) {
    Queue([p, delta] {
        Input::SetMousePosition(p);
        Input::AddScroll(delta);
    });
}

void InputSimulator::TouchDown(int id, Vec2 p) {
    Queue([id, p] { Input::SetTouch(id, p, TouchPhase::Began); });
}
void InputSimulator::TouchMove(int id, Vec2 p) {
    Queue([id, p] { Input::SetTouch(id, p, TouchPhase::Moved); });
}
void InputSimulator::TouchUp(int id, Vec2 p) {
    Queue([id, p] { Input::SetTouch(id, p, TouchPhase::Ended); });
}

void InputSimulator::Pump() {
    if (s_Steps.empty()) return;
    // The step leaves the queue before it runs, so it may itself call Queue or Reset.
    auto step = std::move(s_Steps.front());
    s_Steps.pop_front();
    step();
}

} // namespace eng
