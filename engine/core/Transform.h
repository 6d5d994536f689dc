// Placement of a GameObject: local position, z-rotation (degrees) and scale relative to the
// parent, and the world values derived from them. Every GameObject has exactly one, created
// with it. Children are listed in sibling order; the list stays valid until the next change.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

class Transform : public Component {
public:
    Transform() = default;

    Vec3 GetLocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(Vec3 p) { m_LocalPosition = p; }
    float GetLocalRotation() const { return m_LocalRotation; }
    void SetLocalRotation(float degrees) { m_LocalRotation = degrees; }
    Vec3 GetLocalScale() const { return m_LocalScale; }
    void SetLocalScale(Vec3 s) { m_LocalScale = s; }

    Vec3 GetPosition() const;
    void SetPosition(Vec3 worldPosition);
    float GetRotation() const;
    void SetRotation(float worldDegrees);
    // Product of the scales up the chain (rotation does not skew scale in a 2D game).
    Vec3 GetLossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* GetParent() const { return m_Parent; }
    // Keeps the world position when worldPositionStays, else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return m_Children; }
    int ChildCount() const { return static_cast<int>(m_Children.size()); }
    Transform* GetChild(int index) const { return m_Children.at(static_cast<size_t>(index)); }
    Transform* FindChild(const std::string& name) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

private:
    void Detach();

    Vec3 m_LocalPosition;
    float m_LocalRotation = 0.0f;
    Vec3 m_LocalScale{1.0f, 1.0f, 1.0f};
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;

    friend class GameObject;
    friend class Scene;
    friend class SceneManager;
};

} // namespace eng
