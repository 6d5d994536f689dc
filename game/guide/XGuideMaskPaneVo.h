// A request to the mask screen (UI 50021): where the highlight sits (world position of its
// centre, size in canvas units), the tip text, what a tap on it does and how taps are taken.
// Passed as a shared object in the show request; the screen keeps it while shown.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace eng {
class GameObject;
}

struct XGuideMaskPaneVo {
    std::string Txt;
    eng::Vec2 Pos;
    eng::Vec2 Size;
    std::function<void()> Func;
    bool IsClose = true;
    // False lets a tap inside the highlight through to the element under it.
    bool IsRaycast = true;
    // A tap anywhere counts as a tap on the highlight.
    bool IsFullTouch = false;
    // The UI element the highlight stands for, when it is one: the screen follows it while it
    // moves (a panel's opening pop, a list that scrolls). None for room objects.
    eng::Ref<eng::GameObject> Follow;
};
