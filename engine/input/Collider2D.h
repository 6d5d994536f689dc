// 2D colliders for pointer hits on world objects: boxes and circles in world units, offset from
// the object's position and scaled with it. Enabled colliders on active objects are listed for
// the physics raycaster. Components; main thread only.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

class Collider2D : public Component {
public:
    Vec2 GetOffset() const { return m_Offset; }
    void SetOffset(Vec2 o) { m_Offset = o; }
    virtual bool OverlapPoint(Vec2 world) const = 0;
    static const std::vector<Collider2D*>& All() { return s_All; }

protected:
    void OnEnable() override { s_All.push_back(this); }
    void OnDisable() override { std::erase(s_All, this); }
    Vec2 Center() const;
    Vec2 Scale() const;

private:
    Vec2 m_Offset;
    static inline std::vector<Collider2D*> s_All;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 GetSize() const { return m_Size; }
    void SetSize(Vec2 s) { m_Size = s; }
    bool OverlapPoint(Vec2 world) const override;

private:
    Vec2 m_Size{1.0f, 1.0f};
};

class CircleCollider2D : public Collider2D {
public:
    float GetRadius() const { return m_Radius; }
    void SetRadius(float r) { m_Radius = r; }
    bool OverlapPoint(Vec2 world) const override;

private:
    float m_Radius = 0.5f;
};

} // namespace eng
