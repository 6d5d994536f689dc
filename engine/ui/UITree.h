// Reading the UI tree from tests and tools: find elements by path, the screen point to tap one,
// the texts shown below an element, and a readable dump of the tree. Main thread only.
#pragma once
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace eng {

class GameObject;

class UITree {
public:
    // "Panel/Title/Text": children by name, one level per segment; null when missing.
    static GameObject* Find(GameObject* root, const std::string& path);
    // First active object of that name below root (depth first), or null.
    static GameObject* FindDeep(GameObject* root, const std::string& name);
    // Centre of the element's rectangle in screen pixels (origin bottom left), for taps.
    static Vec2 ScreenPoint(const GameObject* element);
    // Visible texts below root (rich-text tags stripped), in drawing order.
    static std::vector<std::string> Texts(const GameObject* root);
    // Active in the hierarchy and not faded out by canvas groups.
    static bool IsShown(const GameObject* element);
    // One line per element: indentation, name, rectangle and text.
    static std::string Dump(const GameObject* root);
    // Queues a tap on the element's centre.
    static void Tap(const GameObject* element);
};

} // namespace eng
