// Raw input of the current frame: mouse, touches, keys, and the navigation axes and buttons
// ("Horizontal", "Vertical" from the arrow keys, "Submit" from Enter/Space, "Cancel" from Escape).
// Positions are screen pixels of the logical screen with the origin at the bottom left. The
// platform pump (or InputSimulator in tests) feeds it at the start of each frame. Main thread only.
#pragma once
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace eng {

enum class Key { Left, Right, Up, Down, Enter, Space, Escape, F1, F11, COUNT };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class TouchType { Direct, Indirect, Stylus };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
    TouchType type = TouchType::Direct;
};

class Input {
public:
    static Vec2 MousePosition() { return s_Mouse; }
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 MouseScrollDelta() { return s_Scroll; }
    static bool MousePresent() { return s_MousePresent; }
    static bool TouchSupported() { return s_TouchSupported; }
    static int TouchCount() { return static_cast<int>(s_Touches.size()); }
    static const Touch& GetTouch(int index) { return s_Touches.at(static_cast<size_t>(index)); }

    static bool GetKey(Key k) { return s_Keys[static_cast<int>(k)]; }
    static bool GetKeyDown(Key k) { return s_KeysDown[static_cast<int>(k)]; }
    static bool GetKeyUp(Key k) { return s_KeysUp[static_cast<int>(k)]; }
    // -1, 0 or 1 for "Horizontal" / "Vertical"; 0 for unknown axes.
    static float GetAxisRaw(const std::string& axis);
    // Pressed this frame: "Submit", "Cancel", or an axis name when one of its keys went down.
    static bool GetButtonDown(const std::string& button);

    // Feeding (platform pump and tests). BeginFrame forgets last frame's edges and ended touches.
    static void BeginFrame();
    static void SetMousePosition(Vec2 p) { s_Mouse = p; }
    static void SetMouseButton(int button, bool down);
    static void AddScroll(Vec2 delta) { s_Scroll += delta; }
    static void SetKey(Key k, bool down);
    static void SetMousePresent(bool present) { s_MousePresent = present; }
    static void SetTouchSupported(bool supported) { s_TouchSupported = supported; }
    // Begins, moves or ends a finger; ended fingers stay listed (phase Ended) for this frame only.
    static void SetTouch(int fingerId, Vec2 position, TouchPhase phase, TouchType type = TouchType::Direct);
    static void Reset();

private:
    static inline Vec2 s_Mouse;
    static inline bool s_Buttons[3] = {false, false, false};
    static inline bool s_ButtonsDown[3] = {false, false, false};
    static inline bool s_ButtonsUp[3] = {false, false, false};
    static inline Vec2 s_Scroll;
    static inline bool s_MousePresent = true;
    static inline bool s_TouchSupported = false;
    static inline std::vector<Touch> s_Touches;
    static inline bool s_Keys[static_cast<int>(Key::COUNT)] = {};
    static inline bool s_KeysDown[static_cast<int>(Key::COUNT)] = {};
    static inline bool s_KeysUp[static_cast<int>(Key::COUNT)] = {};
};

} // namespace eng
