// Base of everything that lives in a scene (game objects and components): a life token that
// checked references observe, and the destroy request that takes effect at the end of the frame.
#pragma once

#include <memory>

#include "engine/core/Ref.h"

namespace eng {

class Object {
public:
    Object() : m_Life(std::make_shared<LifeToken>()) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { m_Life->alive = false; }

    const std::shared_ptr<LifeToken>& LifeTokenOf() const { return m_Life; }
    // True from the Destroy request on (the object still exists until the end of the frame).
    bool IsDestroying() const { return m_Destroying; }
    bool IsAlive() const { return m_Life->alive; }

protected:
    void MarkDestroying() { m_Destroying = true; }
    void MarkDead() { m_Life->alive = false; }

private:
    std::shared_ptr<LifeToken> m_Life;
    bool m_Destroying = false;

    friend class Scene;
    friend class GameObject;
    friend void Destroy(Object*);
};

// Ends the object at the end of this frame: components get OnDisable/OnDestroy, children go too.
void Destroy(Object* object);

} // namespace eng
