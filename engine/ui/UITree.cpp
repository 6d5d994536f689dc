/*
 * Walks the transform hierarchy to find elements, judge their visibility and turn them into text
 * or tap points. Tap depends on ScreenPoint, and Texts filters through IsShown, while Dump prints
 * inactive and faded objects too. Anything that reads a rectangle has the canvas laid out first
 * where it meets one.
 */
#include "engine/ui/UITree.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Screen.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace eng {

// An empty path returns root itself, and a null root gives null. Inactive children aren't filtered
// out here, unlike in FindDeep.
GameObject* UITree::Find(GameObject* root, const std::string& path) {
    GameObject* cur = root;
    size_t start = 0;
    while (cur && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Empty segments are skipped, so "/A//B/" finds the same object as "A/B".
        if (!name.empty()) {
            Transform* t = cur->GetTransform()->FindChild(name);
            cur = t ? t->GetGameObject() : nullptr;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return cur;
}

// Root itself is not tested. A matching child is returned before its own descendants and later
// siblings are looked at.
GameObject* UITree::FindDeep(GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    for (Transform* t : root->GetTransform()->Children()) {
        GameObject* go = t->GetGameObject();
        if (go->IsActiveInHierarchy() && go->GetName() == name) return go;
        if (GameObject* f = FindDeep(go, name)) return f;
    }
    return nullptr;
}

Vec2 UITree::ScreenPoint(const GameObject* element) {
    auto* rt = element ? element->GetComponent<RectTransform>() : nullptr;
    Canvas* canvas = element ? element->GetComponentInParent<Canvas>() : nullptr;
    if (!rt || !canvas) return {};
    // Layout must be current before CanvasRect is read, or the point could come from old
    // positions.
    canvas->EnsureLayout();
    Rect px = canvas->ToScreenPixels(rt->CanvasRect());
    // ToScreenPixels counts y from the top, so it is flipped here: on a screen 1080 high, a
    // rectangle at y 100 with height 40 has its centre at 1080 - 120 = 960.
    return {px.x + px.width * 0.5f, static_cast<float>(Screen::Height()) - (px.y + px.height * 0.5f)};
}

bool UITree::IsShown(const GameObject* element) {
    if (!element || !element->IsActiveInHierarchy()) return false;
    for (Transform* t = element->GetTransform(); t; t = t->GetParent()) {
        auto* g = t->GetGameObject()->GetComponent<CanvasGroup>();
        // Each group's alpha is tested alone and not multiplied, so an element at 0.01 still
        // counts as shown.
        if (g && g->IsEnabled() && g->alpha <= 0.0f) return false;
        // Ends the climb, so a faded group further up no longer hides the element.
        if (g && g->ignoreParentGroups) break;
    }
    return true;
}

std::vector<std::string> UITree::Texts(const GameObject* root) {
    std::vector<std::string> out;
    if (!root) return out;
    for (Text* t : root->GetComponentsInChildren<Text>()) {
        if (t->IsEnabled() && IsShown(t->GetGameObject()) && !t->GetText().empty())
            out.push_back(TextRenderer::StripTags(t->GetText()));
    }
    return out;
}

namespace {
void DumpNode(const GameObject* go, int depth, std::string& out) {
    std::string line(static_cast<size_t>(depth) * 2, ' ');
    line += go->GetName();
    if (!go->IsActiveSelf()) line += " (inactive)";
    if (auto* rt = go->GetComponent<RectTransform>()) {
        // Parents are dumped before children, so this layout runs before the rectangles below the
        // canvas are read.
        if (Canvas* canvas = go->GetComponent<Canvas>()) canvas->EnsureLayout();
        Rect r = rt->CanvasRect();
        line += fmt::format(" [{:.0f},{:.0f} {:.0f}x{:.0f}]", r.x, r.y, r.width, r.height);
    }
    if (auto* t = go->GetComponent<Text>()) line += " \"" + TextRenderer::StripTags(t->GetText()) + "\"";
    out += line + "\n";
    for (Transform* c : go->GetTransform()->Children()) DumpNode(c->GetGameObject(), depth + 1, out);
}
} // namespace

std::string UITree::Dump(const GameObject* root) {
    std::string out;
    if (root) DumpNode(root, 0, out);
    return out;
}

void UITree::Tap(const GameObject* element) { InputSimulator::Tap(ScreenPoint(element)); }

} // namespace eng
