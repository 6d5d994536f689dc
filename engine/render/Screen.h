// The screen the game draws to, in pixels: size and the safe area (origin at the bottom left).
// The window (or the headless surface) sets it; framework code reads it. Main thread only.
#pragma once

#include "engine/math/Math.h"

namespace eng {

class Screen {
public:
    static int Width() { return s_Width; }
    static int Height() { return s_Height; }
    static Rect SafeArea() {
        return s_SafeSet ? s_Safe : Rect(0, 0, static_cast<float>(s_Width), static_cast<float>(s_Height));
    }
    static void SetSize(int width, int height) {
        s_Width = width;
        s_Height = height;
    }
    static void SetSafeArea(Rect area) {
        s_Safe = area;
        s_SafeSet = true;
    }
    static void ClearSafeArea() { s_SafeSet = false; }

private:
    static inline int s_Width = 640;
    static inline int s_Height = 1136;
    static inline Rect s_Safe;
    static inline bool s_SafeSet = false;
};

} // namespace eng
