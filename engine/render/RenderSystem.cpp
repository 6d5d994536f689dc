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

void RenderSystem::RenderFrame() {
    if (!Renderer::IsReady()) return;
    Camera* main = Camera::Main();
    Renderer::Clear(main ? main->GetBackgroundColor() : Color::Hex(0x2B2B2B));
    std::vector<Camera*> cameras;
    if (main && main->IsActiveAndEnabled()) cameras.push_back(main);
    std::vector<WorldRenderer*> list;
    for (Camera* cam : cameras) {
        CameraView view = cam->View();
        Rect viewRect{view.center.x - view.screenW * 0.5f / view.pixelsPerUnit,
                      view.center.y - view.screenH * 0.5f / view.pixelsPerUnit, view.screenW / view.pixelsPerUnit,
                      view.screenH / view.pixelsPerUnit};
        float camZ = cam->GetTransform()->GetPosition().z;
        list.clear();
        for (WorldRenderer* r : WorldRenderer::All()) {
            GameObject* go = r->GetGameObject();
            if (!(Layers::Mask(go->GetLayer()) & cam->GetCullingMask())) continue;
            float dz = go->GetTransform()->GetPosition().z - camZ;
            if (dz > cam->GetFarClipPlane()) continue;
            Rect b = r->Bounds();
            if (b.width > 0 &&
                (b.XMax() < viewRect.x || b.x > viewRect.XMax() || b.YMax() < viewRect.y || b.y > viewRect.YMax()))
                continue;
            list.push_back(r);
        }
        std::stable_sort(list.begin(), list.end(), [](WorldRenderer* a, WorldRenderer* b) {
            if (a->GetSortingLayerIndex() != b->GetSortingLayerIndex())
                return a->GetSortingLayerIndex() < b->GetSortingLayerIndex();
            if (a->GetSortingOrder() != b->GetSortingOrder()) return a->GetSortingOrder() < b->GetSortingOrder();
            return a->GetTransform()->GetPosition().z > b->GetTransform()->GetPosition().z; // far first
        });
        for (WorldRenderer* r : list) r->Draw(view);
    }
    FrameStages::Run(FrameStage::Screen, 0.0f);
    if (s_Overlay) DrawOverlay();
    Renderer::Present();
}

void RenderSystem::DrawOverlay() {
    std::string text =
        fmt::format("帧 {:.2f} ms  绘制 {}\n对象 {}", s_FrameMs, Renderer::DrawCalls(), SceneManager::ObjectCount());
    for (const std::string& line : DebugOverlay::Lines()) text += "\n" + line;
    TextStyle style;
    style.fontSize = 18;
    style.color = Color::White();
    style.wrap = false;
    TextLayout l = TextRenderer::Layout(text, style, 0, 0, 1.0f);
    Renderer::FillRect(4, 4, l.width + 12, l.height + 8, Color(0, 0, 0, 0.6f));
    TextRenderer::Draw(l, 10, 8, 1.0f);
}

} // namespace eng
