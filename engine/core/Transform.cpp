/*
 * Computes world position, rotation and scale on demand by walking up the parent links, so moving
 * a parent needs no update of its children. Parent and child links are kept in step by SetParent
 * and Detach, and the order of the child list is the sibling order.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace eng {

namespace {
// Turns x and y about the z axis, leaving z alone: (1, 0) by 90 degrees gives (0, 1).
Vec3 Rotate(Vec3 v, float degrees) {
    if (degrees == 0.0f) return v;
    float r = degrees * DEG2RAD;
    float c = std::cos(r), s = std::sin(r);
    return {c * v.x - s * v.y, s * v.x + c * v.y, v.z};
}
} // namespace

// Scale, then rotation, then position: (1, 0, 0) with scale 2, rotation 90 and position (5, 0, 0)
// gives (2, 0, 0), (0, 2, 0), then (5, 2, 0).
Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 scaled{local.x * m_LocalScale.x, local.y * m_LocalScale.y, local.z * m_LocalScale.z};
    Vec3 p = Rotate(scaled, m_LocalRotation) + m_LocalPosition;
    return m_Parent ? m_Parent->TransformPoint(p) : p;
}

// Undoes the outermost parent first and its own steps in reverse order; an axis with zero scale
// gives 0 instead of a division by zero.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 p = m_Parent ? m_Parent->InverseTransformPoint(world) : world;
    p = Rotate(p - m_LocalPosition, -m_LocalRotation);
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDiv(p.x, m_LocalScale.x), safeDiv(p.y, m_LocalScale.y), safeDiv(p.z, m_LocalScale.z)};
}

Vec3 Transform::GetPosition() const { return m_Parent ? m_Parent->TransformPoint(m_LocalPosition) : m_LocalPosition; }

void Transform::SetPosition(Vec3 worldPosition) {
    m_LocalPosition = m_Parent ? m_Parent->InverseTransformPoint(worldPosition) : worldPosition;
}

float Transform::GetRotation() const { return m_LocalRotation + (m_Parent ? m_Parent->GetRotation() : 0.0f); }

void Transform::SetRotation(float worldDegrees) {
    m_LocalRotation = worldDegrees - (m_Parent ? m_Parent->GetRotation() : 0.0f);
}

Vec3 Transform::GetLossyScale() const {
    if (!m_Parent) return m_LocalScale;
    Vec3 p = m_Parent->GetLossyScale();
    return {p.x * m_LocalScale.x, p.y * m_LocalScale.y, p.z * m_LocalScale.z};
}

void Transform::Detach() {
    if (!m_Parent) return;
    auto& siblings = m_Parent->m_Children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_Parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_Parent) return;
    for (Transform* p = parent; p; p = p->m_Parent) {
        if (p == this) return; // would make a cycle
    }
    // Read before the link changes, since these getters go through the old parent.
    Vec3 worldPos = GetPosition();
    float worldRot = GetRotation();
    Vec3 worldScale = GetLossyScale();
    Detach();
    m_Parent = parent;
    GameObject* go = GetGameObject();
    if (parent) {
        parent->m_Children.push_back(this);
        go->MoveToScene(parent->GetGameObject()->GetScene());
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 ps = parent ? parent->GetLossyScale() : Vec3{1, 1, 1};
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
        // World scale 6 under a parent of scale 2 becomes local 3.
        m_LocalScale = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
    }
    go->UpdateActiveInHierarchy(parent ? parent->GetGameObject()->IsActiveInHierarchy() : true);
}

Transform* Transform::FindChild(const std::string& name) const {
    for (Transform* c : m_Children) {
        if (c->GetGameObject()->GetName() == name) return c;
    }
    // "a/b" walks down the path.
    auto slash = name.find('/');
    if (slash != std::string::npos) {
        // "a/b/c" finds "a", then asks it for "b/c"; only the first child named "a" is tried.
        if (Transform* first = FindChild(name.substr(0, slash))) return first->FindChild(name.substr(slash + 1));
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!m_Parent) return 0;
    auto& s = m_Parent->m_Children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_Parent) return;
    auto& s = m_Parent->m_Children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // The index counts without this child: moving A to 1 in A, B, C gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

// The huge index is cut by the clamp to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

} // namespace eng
