/*
 * Finds the graphics under a pointer by walking the canvas hierarchy depth first. Raycast brings
 * the layout up to date, converts the point to canvas units and starts Visit at the canvas root;
 * Visit derives a child's frame from its parent's and gathers hits in draw order, which Raycast
 * then appends in reverse. The blocked flag is passed by value, so a refusal reaches a whole
 * subtree but not its siblings.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace eng {

namespace {

// State shared by one walk. Filters are asked in screen pixels, while rectangles and hit tests use
// canvas units, so the point is held in both.
struct Walk {
    GraphicRaycaster* module;
    Vec2 screenPoint;
    Vec2 canvasPoint;
    std::vector<RaycastResult> hits; // in draw order
    int depth = 0;
};

// blocked: a filter above refused this point (canvas group or touch ban), so nothing below counts.
void Visit(GameObject* go, const UIFrame& frame, bool blocked, Walk& w) {
    if (!go->IsActiveInHierarchy()) return;
    Rect r = frame.ToCanvas();
    for (const auto& c : go->GetComponents()) {
        if (!c->IsEnabled()) continue;
        if (auto* g = dynamic_cast<CanvasGroup*>(c.get())) {
            // Lifts a refusal made by an ancestor or by a filter earlier in this component list;
            // the group's own blocksRaycasts is applied afterwards and can still refuse.
            if (g->ignoreParentGroups) blocked = false;
            if (!g->blocksRaycasts) blocked = true;
        } else if (auto* f = dynamic_cast<ICanvasRaycastFilter*>(c.get())) {
            if (!f->IsRaycastLocationValid(w.screenPoint, nullptr)) blocked = true;
        }
    }
    // A point outside the mask drops the masked element itself along with its subtree.
    if (auto* m = go->GetComponent<RectMask>(); m && m->IsEnabled() && !r.Contains(w.canvasPoint)) return;
    // Only counts up, so depth is the visiting order and not the nesting level.
    ++w.depth;
    if (!blocked) {
        for (const auto& c : go->GetComponents()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->IsEnabled() || !g->raycastTarget || !g->HitTest(r, w.canvasPoint)) continue;
            RaycastResult res;
            res.gameObject = go;
            res.module = w.module;
            res.depth = w.depth;
            res.screenPosition = w.screenPoint;
            w.hits.push_back(res);
            // One hit per object is enough, even if it carries several graphics.
            break;
        }
    }
    for (Transform* child : go->GetTransform()->Children()) {
        GameObject* cgo = child->GetGameObject();
        // A child without a RectTransform has no frame to pass on, so its whole subtree is
        // skipped.
        if (auto* rt = cgo->GetComponent<RectTransform>()) Visit(cgo, rt->ComputeFrame(frame), blocked, w);
    }
}

} // namespace

int GraphicRaycaster::SortOrderPriority() const {
    auto* canvas = GetComponent<Canvas>();
    return 1000 + (canvas ? canvas->sortingOrder : 0);
}

void GraphicRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& out) {
    auto* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsActiveAndEnabled()) return;
    canvas->EnsureLayout();
    Walk w{this, eventData.position, canvas->ScreenToCanvas(eventData.position), {}, 0};
    Visit(GetGameObject(), canvas->RootFrame(), false, w);
    // Later-drawn elements lie on top.
    for (auto it = w.hits.rbegin(); it != w.hits.rend(); ++it) out.push_back(*it);
}

} // namespace eng
