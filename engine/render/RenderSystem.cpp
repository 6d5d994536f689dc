/*
 * Produces one frame: it takes the main camera, filters and sorts the world renderers into a draw
 * list, lets each draw itself through the camera's view, then runs the screen stage and the
 * optional overlay on top. What is submitted later covers what came before, so the order of these
 * steps matters. Without a ready renderer nothing happens.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "engine/core/FrameStages.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugOverlay.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/WorldRenderer.h"

namespace eng {

namespace {
struct DrawKey {
    int layer;
    int order;
    bool depth;
    float foot;
    float z;
    WorldRenderer* renderer;
};
} // namespace

void RenderSystem::CollectDrawList(const Camera& cam, std::vector<WorldRenderer*>& out) {
    out.clear();
    CameraView view = cam.View();
    // The visible world rectangle, lower-left corner first: a 1600x1000 screen at 100 pixels per
    // unit gives 16x10 units, starting 8 left of and 5 below the centre.
    Rect viewRect{view.center.x - view.screenW * 0.5f / view.pixelsPerUnit,
                  view.center.y - view.screenH * 0.5f / view.pixelsPerUnit, view.screenW / view.pixelsPerUnit,
                  view.screenH / view.pixelsPerUnit};
    float camZ = cam.GetTransform()->GetPosition().z;
    // Keys are read once per renderer, not once per comparison.
    static thread_local std::vector<DrawKey> keys;
    keys.clear();
    for (WorldRenderer* r : WorldRenderer::All()) {
        GameObject* go = r->GetGameObject();
        if (!(Layers::Mask(go->GetLayer()) & cam.GetCullingMask())) continue;
        const Vec3 pos = go->GetTransform()->GetPosition();
        if (pos.z - camZ > cam.GetFarClipPlane()) continue;
        Rect b = r->Bounds();
        // Bounds with no width skip this test, so such a renderer is listed wherever it stands.
        if (b.width > 0 &&
            (b.XMax() < viewRect.x || b.x > viewRect.XMax() || b.YMax() < viewRect.y || b.y > viewRect.YMax()))
            continue;
        keys.push_back(
            {r->GetSortingLayerIndex(), r->GetSortingOrder(), r->IsDepthSorted(), pos.y + r->FootOffset(), pos.z, r});
    }
    // Stable, so renderers equal in every key keep the order in which WorldRenderer::All gave
    // them.
    std::stable_sort(keys.begin(), keys.end(), [](const DrawKey& a, const DrawKey& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth && b.depth && a.foot != b.foot) return a.foot > b.foot; // farther up the floor first
        return a.z > b.z;                                                   // far first
    });
    out.reserve(keys.size());
    for (const DrawKey& k : keys) out.push_back(k.renderer);
}

void RenderSystem::RenderFrame() {
    if (!Renderer::IsReady()) return;
    Camera* main = Camera::Main();
    Renderer::BeginFrame(main ? main->GetBackgroundColor() : Color::Hex(0x2B2B2B));
    // A missing or disabled camera drops only the world; the screen stage and the overlay still
    // run.
    if (main && main->IsActiveAndEnabled()) {
        static std::vector<WorldRenderer*> list;
        CollectDrawList(*main, list);
        CameraView view = main->View();
        for (WorldRenderer* r : list) r->Draw(view);
    }
    FrameStages::Run(FrameStage::Screen, 0.0f);
    if (s_Overlay) DrawOverlay();
    Renderer::EndFrame();
}

void RenderSystem::DrawOverlay() {
    std::string text =
        fmt::format("帧 {:.2f} ms  绘制 {}\n对象 {}", s_FrameMs, Renderer::DrawCalls(), SceneManager::ObjectCount());
    for (const std::string& line : DebugOverlay::Lines()) text += "\n" + line;
    TextStyle style;
    style.fontSize = 18;
    style.color = Color::White();
    style.wrap = false;
    // Laid out before the backdrop because the box takes its size from the text; the fill is then
    // submitted first, or it would cover the letters.
    TextLayout l = TextRenderer::Layout(text, style, 0, 0, 1.0f);
    Renderer::FillRect(4, 4, l.width + 12, l.height + 8, Color(0, 0, 0, 0.6f));
    TextRenderer::Draw(l, 10, 8, 1.0f);
}

} // namespace eng
