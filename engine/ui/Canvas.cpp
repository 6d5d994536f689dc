/*
 * Lays out and draws the tree of UI elements under each enabled canvas, from one shared hook in
 * the Screen stage. Both passes walk down the hierarchy, computing each child's frame from its
 * parent's; Render lays out first, since drawing relies on the result. Drawing hands a context
 * down by value, so alpha set by a group reaches its branch and not its siblings. Canvas units
 * count up from the bottom left and become top-left pixels through ToScreenPixels.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameStages.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SoftMask.h"

#include <SDL2/SDL.h>

namespace eng {

// Blending logarithms makes opposite ratios cancel: at 1280 x 568 the width ratio is 2 and the
// height ratio 0.5, and a match of 0.5 gives a scale of 1, where a plain average would give 1.25.
float Canvas::ScaleFactor() const {
    float w = static_cast<float>(Screen::Width()) / referenceResolution.x;
    float h = static_cast<float>(Screen::Height()) / referenceResolution.y;
    float m = Clamp01(matchWidthOrHeight);
    return std::exp2(Lerp(std::log2(w), std::log2(h), m));
}

Vec2 Canvas::CanvasSize() const {
    float s = ScaleFactor();
    return {static_cast<float>(Screen::Width()) / s, static_cast<float>(Screen::Height()) / s};
}

UIFrame Canvas::RootFrame() const {
    UIFrame f;
    Vec2 size = CanvasSize();
    f.layout = {0, 0, size.x, size.y};
    return f;
}

Rect Canvas::ToScreenPixels(Rect r) const {
    float s = ScaleFactor();
    // The flip starts from the rectangle's top edge: with a scale of 2 and a screen 1000 high, y
    // 100 and height 50 give a pixel y of 1000 - 300 = 700.
    return {r.x * s, static_cast<float>(Screen::Height()) - (r.y + r.height) * s, r.width * s, r.height * s};
}

// p counts from the bottom left already, so no flip is needed.
Vec2 Canvas::ScreenToCanvas(Vec2 p) const { return p / ScaleFactor(); }

void Canvas::OnEnable() {
    // The draw hook outlives any one canvas; a host reset between runs drops it, so the next canvas
    // puts it back.
    static int s_DrawId = 0;
    if (!FrameStages::Contains(s_DrawId)) {
        s_DrawId = FrameStages::Add(FrameStage::Screen, [](float) {
            for (Canvas* c : Sorted()) c->Render();
        });
    }
    s_All.push_back(this);
}
void Canvas::OnDisable() { std::erase(s_All, this); }

std::vector<Canvas*> Canvas::Sorted() {
    std::vector<Canvas*> out = s_All;
    // Stable, so canvases of equal order draw in the order they were enabled.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

namespace {

void LayoutNode(GameObject* go, const UIFrame& frame) {
    if (!go->IsActiveInHierarchy()) return;
    // The group arranges before the child frames below are computed, so they take in what it
    // changed.
    if (auto* lg = go->GetComponent<LayoutGroup>(); lg && lg->IsEnabled()) lg->Arrange(frame.layout);
    for (Transform* child : go->GetTransform()->Children()) {
        GameObject* cgo = child->GetGameObject();
        auto* rt = cgo->GetComponent<RectTransform>();
        if (!rt) continue;
        LayoutNode(cgo, rt->ComputeFrame(frame));
    }
}

void DrawNode(GameObject* go, const UIFrame& frame, UIDrawContext ctx);

void DrawChildren(GameObject* go, const UIFrame& frame, const UIDrawContext& ctx) {
    for (Transform* child : go->GetTransform()->Children()) {
        GameObject* cgo = child->GetGameObject();
        if (auto* rt = cgo->GetComponent<RectTransform>()) DrawNode(cgo, rt->ComputeFrame(frame), ctx);
    }
}

// The element's children through its soft mask; false when no offscreen layer can be had.
bool DrawMasked(GameObject* go, const SoftMask& soft, const UIFrame& frame, const UIDrawContext& ctx) {
    if (!Renderer::PushLayer()) return false;
    // The mask element draws nothing itself; its children go through the mask.
    DrawChildren(go, frame, ctx);
    // The popped surface is masked first, then drawn, and freed here.
    if (SDL_Surface* layer = Renderer::PopLayer()) {
        soft.Apply(layer, ctx.canvas->ToScreenPixels(frame.ToCanvas()), ctx.scale);
        Renderer::DrawLayer(layer);
        SDL_FreeSurface(layer);
    }
    return true;
}

void DrawOwn(GameObject* go, const UIFrame& frame, UIDrawContext ctx) {
    Rect canvasRect = frame.ToCanvas();
    ctx.frameScale = frame.scale;
    for (const auto& c : go->GetComponents()) {
        if (auto* gr = dynamic_cast<Graphic*>(c.get()); gr && gr->IsEnabled()) gr->DrawUI(ctx, canvasRect);
    }
    // Clipping starts after the element's own graphics, so a RectMask cuts only its children.
    auto* mask = go->GetComponent<RectMask>();
    bool clip = mask && mask->IsEnabled();
    if (clip) {
        Rect px = ctx.canvas->ToScreenPixels(canvasRect);
        Renderer::PushClip(px.x, px.y, px.width, px.height);
    }
    DrawChildren(go, frame, ctx);
    if (clip) Renderer::PopClip();
}

void DrawNode(GameObject* go, const UIFrame& frame, UIDrawContext ctx) {
    if (!go->IsActiveInHierarchy()) return;
    // Groups multiply: 0.5 inside 0.5 gives 0.25, or 0.5 if the inner one ignores its parents.
    if (auto* g = go->GetComponent<CanvasGroup>(); g && g->IsEnabled())
        ctx.alpha = (g->ignoreParentGroups ? 1.0f : ctx.alpha) * g->alpha;
    if (ctx.alpha <= 0.0f) return;
    auto* soft = go->GetComponent<SoftMask>();
    if (soft && soft->IsEnabled()) {
        if (Renderer::IsRecording()) {
            // The layer reads back pixels, so it is drawn when the frame is (the same frame: the
            // objects are still there), and that frame is drawn whole.
            Renderer::RecordCustom([go, soft, frame, ctx] {
                // The copied ctx keeps the alpha worked out above. Without a layer, the element is
                // drawn as usual, unmasked.
                if (!DrawMasked(go, *soft, frame, ctx)) DrawOwn(go, frame, ctx);
            });
            return;
        }
        if (DrawMasked(go, *soft, frame, ctx)) return;
    }
    DrawOwn(go, frame, ctx);
}

} // namespace

void Canvas::RebuildLayout() { LayoutNode(GetGameObject(), RootFrame()); }

void Canvas::EnsureLayout() {
    // Nothing changes between a frame's render and the next frame's input, so a layout made at the
    // end of the previous frame still holds.
    if (m_LaidOutAt >= Time::FrameCount() - 1) return;
    RebuildLayout();
    // Stores the previous frame, not this one. After a render in frame 10, calls in frame 11
    // return early; if 11 is not drawn, the first call in 12 lays out and stores 11, which covers
    // later calls in 12.
    m_LaidOutAt = Time::FrameCount() - 1;
}

void Canvas::Render() {
    RebuildLayout();
    m_LaidOutAt = Time::FrameCount();
    UIDrawContext ctx;
    ctx.canvas = this;
    ctx.scale = ScaleFactor();
    ctx.screenH = static_cast<float>(Screen::Height());
    DrawNode(GetGameObject(), RootFrame(), ctx);
}

bool GroupsAllowInteraction(const GameObject* go) {
    for (Transform* t = go ? go->GetTransform() : nullptr; t; t = t->GetParent()) {
        if (!t->GetGameObject()->MayHave(CanvasGroup::LOOKUP_BIT)) continue;
        auto* g = t->GetGameObject()->GetComponent<CanvasGroup>();
        if (!g || !g->IsEnabled()) continue;
        // Tested before ignoreParentGroups: a group that ignores its parents still has to be
        // interactable itself. A disabled group has no say, and a null go is allowed.
        if (!g->interactable) return false;
        if (g->ignoreParentGroups) break;
    }
    return true;
}

} // namespace eng
