/*
 * Turns a pointer position into a world point through the camera on the same object and tests that
 * point against the registered colliders. Raycast forwards to RaycastPhysics, which appends its
 * hits to the caller's list, then sorts and caps only that new part. Without an active camera, or
 * with the pointer off screen, the list stays as it was.
 */
#include "engine/input/Physics2DRaycaster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldRenderer.h"

namespace eng {

Camera* Physics2DRaycaster::EventCamera() const { return GetComponent<Camera>(); }

void Physics2DRaycaster::RaycastPhysics(const PointerEventData& eventData, std::vector<RaycastResult>& out) {
    Camera* cam = EventCamera();
    if (!cam || !cam->IsActiveAndEnabled()) return;
    CameraView view = cam->View();
    // The pointer has y up, the view takes y down: on a screen 1080 high, y = 1000 becomes 80.
    Vec2 topLeft{eventData.position.x, view.screenH - eventData.position.y};
    if (topLeft.x < 0 || topLeft.y < 0 || topLeft.x > view.screenW || topLeft.y > view.screenH) return;
    Vec2 world = view.ScreenToWorld(topLeft);
    // A layer needs to be in both masks, and the ignore-raycast layer is taken out whatever they
    // say.
    uint32_t mask = cam->GetCullingMask() & m_EventMask & ~Layers::Mask(Layers::IGNORE_RAYCAST);
    float camZ = GetTransform()->GetPosition().z;
    // Entries before this index were in the list already and must keep their places.
    size_t first = out.size();
    for (Collider2D* c : Collider2D::All()) {
        GameObject* go = c->GetGameObject();
        if (!(Layers::Mask(go->GetLayer()) & mask) || !c->OverlapPoint(world)) continue;
        RaycastResult r;
        r.gameObject = go;
        r.module = this;
        r.distance = go->GetTransform()->GetPosition().z - camZ;
        r.screenPosition = eventData.position;
        r.worldPosition = Vec3(world.x, world.y, go->GetTransform()->GetPosition().z);
        // A collider without a WorldRenderer keeps the default sorting values of RaycastResult.
        if (auto* wr = go->GetComponent<WorldRenderer>()) {
            r.sortingLayer = wr->GetSortingLayerIndex();
            r.sortingOrder = wr->GetSortingOrder();
        }
        out.push_back(r);
    }
    // Stable, so hits that tie on layer, order and distance keep the order of Collider2D::All().
    std::stable_sort(out.begin() + static_cast<long>(first), out.end(),
                     [](const RaycastResult& a, const RaycastResult& b) {
                         if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
                         if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
                         return a.distance < b.distance;
                     });
    // Capping after the sort drops the rearmost hits.
    if (m_MaxRayIntersections > 0 && out.size() - first > static_cast<size_t>(m_MaxRayIntersections)) {
        out.resize(first + static_cast<size_t>(m_MaxRayIntersections));
    }
}

void Physics2DRaycaster::Raycast(PointerEventData& eventData, std::vector<RaycastResult>& resultAppendList) {
    RaycastPhysics(eventData, resultAppendList);
}

} // namespace eng
