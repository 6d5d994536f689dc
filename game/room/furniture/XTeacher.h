// A teacher doing research at an office desk: its row and its figure in the room. Created by
// XTeacherFactroy, held by the game manager under the desk type and by the desk it sits at;
// Destroy releases the figure's asset and destroys the figure. Main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace eng {
class GameObject;
}
class XTeacherVo;
class XTeacherBehaviour;

class XTeacher {
public:
    // Loads the row's asset and places a new figure at the origin; an asset that is not a
    // template is a content error (throws).
    explicit XTeacher(const XTeacherVo& vo);
    ~XTeacher();
    XTeacher(const XTeacher&) = delete;
    XTeacher& operator=(const XTeacher&) = delete;

    void SetTransform(eng::Vec3 position);
    void Destroy();

    const XTeacherVo* Vo() const { return m_Vo; }
    eng::Vec3 Position() const { return m_Position; }
    XTeacherBehaviour* TeacherBehaviour() const { return m_TeacherBehaviour.Get(); }
    eng::GameObject* GameObject() const { return m_GameObject.Get(); }
    bool IsDestroyed() const { return m_Destroyed; }

private:
    const XTeacherVo* m_Vo;
    // Kept apart from the row: a piece may be torn down after the tables are gone (process end).
    int32_t m_AssetID = 0;
    eng::Ref<XTeacherBehaviour> m_TeacherBehaviour;
    eng::Ref<eng::GameObject> m_GameObject;
    eng::Vec3 m_Position;
    bool m_Destroyed = false;
};
