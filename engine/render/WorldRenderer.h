// Base of everything drawn in the world by a camera: sprites and world texts. Carries the sorting
// layer and order; enabled renderers on active objects register themselves for the frame's draw.
// Components of their object; main thread only.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"

namespace eng {

class WorldRenderer : public Component {
public:
    const std::string& GetSortingLayerName() const { return m_SortingLayer; }
    void SetSortingLayerName(const std::string& name) { m_SortingLayer = name; }
    int GetSortingLayerIndex() const;
    int GetSortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    // Things standing on a floor seen from the front overlap by where they stand, not by a fixed
    // order: among renderers of the same layer and order that all ask for it, the one whose foot
    // (object y + footOffset) is higher up the screen is farther away and drawn first.
    void SetDepthSorted(bool sorted, float footOffset = 0.0f) {
        m_DepthSorted = sorted;
        m_FootOffset = footOffset;
    }
    bool IsDepthSorted() const { return m_DepthSorted; }
    float FootOffset() const { return m_FootOffset; }
    // World y of the foot (meaningful when depth-sorted).
    float FootY() const;
    virtual void Draw(const CameraView& view) = 0;
    // World-space bounds for culling.
    virtual Rect Bounds() const = 0;

    static const std::vector<WorldRenderer*>& All() { return s_All; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string m_SortingLayer = "Default";
    int m_SortingOrder = 0;
    bool m_DepthSorted = false;
    float m_FootOffset = 0.0f;
    static inline std::vector<WorldRenderer*> s_All;
};

} // namespace eng
