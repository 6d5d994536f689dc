// Test helpers: queue taps, drags, keys and touches at screen coordinates (pixels, origin at the
// bottom left); one queued step is applied per frame by the input pump, so a tap is a press in
// one frame and a release in the next. Main thread only; Reset() between tests.
#pragma once
#include <deque>
#include <functional>

#include "engine/input/Input.h"

namespace eng {

class InputSimulator {
public:
    static void Tap(Vec2 position);
    // Press at from, move in steps frames to to, release there.
    static void Drag(Vec2 from, Vec2 to, int steps = 8);
    static void PressKey(Key key);
    static void Scroll(Vec2 position, Vec2 delta);
    static void TouchDown(int fingerId, Vec2 position);
    static void TouchMove(int fingerId, Vec2 position);
    static void TouchUp(int fingerId, Vec2 position);
    // Adds an arbitrary step; several calls in a row make several frames.
    static void Queue(std::function<void()> step) { s_Steps.push_back(std::move(step)); }
    // Applies the next step (the input pump calls it after Input::BeginFrame).
    static void Pump();
    static bool Idle() { return s_Steps.empty(); }
    static void Reset() { s_Steps.clear(); }

private:
    static inline std::deque<std::function<void()>> s_Steps;
};

} // namespace eng
