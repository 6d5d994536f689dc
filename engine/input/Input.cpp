/*
 * Holds the input state for one frame: what is held, plus what went down or up since BeginFrame.
 * The setters record changes and the getters only read them, so BeginFrame must run before a new
 * frame's events are fed in, or they would be erased.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace eng {

bool Input::GetMouseButton(int b) { return b >= 0 && b < 3 && s_Buttons[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < 3 && s_ButtonsDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < 3 && s_ButtonsUp[b]; }

float Input::GetAxisRaw(const std::string& axis) {
    // Opposite keys held together cancel out to 0.
    if (axis == "Horizontal") return (GetKey(Key::Right) ? 1.0f : 0.0f) - (GetKey(Key::Left) ? 1.0f : 0.0f);
    if (axis == "Vertical") return (GetKey(Key::Up) ? 1.0f : 0.0f) - (GetKey(Key::Down) ? 1.0f : 0.0f);
    return 0.0f;
}

bool Input::GetButtonDown(const std::string& button) {
    if (button == "Submit") return GetKeyDown(Key::Enter) || GetKeyDown(Key::Space);
    if (button == "Cancel") return GetKeyDown(Key::Escape);
    if (button == "Horizontal") return GetKeyDown(Key::Left) || GetKeyDown(Key::Right);
    if (button == "Vertical") return GetKeyDown(Key::Up) || GetKeyDown(Key::Down);
    return false;
}

// Clears the per-frame changes but leaves held buttons and keys alone. Ended touches stay readable
// for the frame they ended in and are dropped here.
void Input::BeginFrame() {
    std::fill(std::begin(s_ButtonsDown), std::end(s_ButtonsDown), false);
    std::fill(std::begin(s_ButtonsUp), std::end(s_ButtonsUp), false);
    std::fill(std::begin(s_KeysDown), std::end(s_KeysDown), false);
    std::fill(std::begin(s_KeysUp), std::end(s_KeysUp), false);
    s_Scroll = {};
    std::erase_if(s_Touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : s_Touches) {
        // A finger that sends no new event counts as resting. This also ends the Began phase, so
        // later moves can be stored.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void Input::SetMouseButton(int b, bool down) {
    // Repeated reports of the same state are ignored, so a held button gives one down. A press and
    // release within one frame sets both flags.
    if (b < 0 || b >= 3 || s_Buttons[b] == down) return;
    s_Buttons[b] = down;
    (down ? s_ButtonsDown : s_ButtonsUp)[b] = true;
}

void Input::SetKey(Key k, bool down) {
    int i = static_cast<int>(k);
    if (s_Keys[i] == down) return;
    s_Keys[i] = down;
    (down ? s_KeysDown : s_KeysUp)[i] = true;
}

void Input::SetTouch(int fingerId, Vec2 position, TouchPhase phase, TouchType type) {
    auto it = std::find_if(s_Touches.begin(), s_Touches.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
    if (it == s_Touches.end()) {
        s_Touches.push_back({fingerId, position, {}, TouchPhase::Began, type});
        // An unknown finger starts as Began whatever phase was reported, unless it is already
        // over.
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) s_Touches.back().phase = phase;
        return;
    }
    it->deltaPosition = position - it->position;
    it->position = position;
    // A finger that began this frame keeps Began so the press is not lost.
    if (it->phase != TouchPhase::Began || phase == TouchPhase::Ended || phase == TouchPhase::Canceled)
        it->phase = phase;
}

void Input::Reset() {
    s_Mouse = {};
    std::fill(std::begin(s_Buttons), std::end(s_Buttons), false);
    std::fill(std::begin(s_Keys), std::end(s_Keys), false);
    s_MousePresent = true;
    s_TouchSupported = false;
    s_Touches.clear();
    // Clears the remaining down and up flags and the scroll.
    BeginFrame();
}

} // namespace eng
