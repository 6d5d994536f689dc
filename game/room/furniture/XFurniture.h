// One piece of furniture in the room: its row, its scene object (placed at its slot's anchor) and
// its two-state machine (normal, renovation). Created by XFurnitureFactroy, owned by the game
// manager (one piece per slot type); Destroy releases the asset, ends the machine and destroys
// the scene object. Main thread only.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/room/XFSM.h"

namespace eng {
class GameObject;
}
class XFurnitureVo;
class XFurnitureBehaviour;

class XFurniture : public XFsmData {
public:
    // Loads the row's asset and instantiates its template; an asset that is not a template is a
    // content error (throws).
    explicit XFurniture(const XFurnitureVo& vo);
    ~XFurniture() override;
    XFurniture(const XFurniture&) = delete;
    XFurniture& operator=(const XFurniture&) = delete;

    // Asks for a path-graph refresh and activates the machine.
    virtual void Init();
    virtual void Destroy();

    void SetTransform(eng::Vec3 position, float rotation);
    // Shows the upgrade marker when some later piece of the chain can be bought now.
    void CalculateFurnitureUpgrade();
    void SetFSM(std::unique_ptr<XFSM> fsm);

    eng::Vec3 Position() const { return m_Position; }
    float Rotation() const { return m_Quaternion; }
    const XFurnitureVo* Vo() const { return m_Vo; }
    XFurnitureBehaviour* FurnitureBehaviour() const { return m_FurnitureBehaviour.Get(); }
    eng::GameObject* GameObject() const { return m_GameObject.Get(); }
    XFSM* FSM() const { return m_Fsm.get(); }
    bool IsDestroyed() const { return m_Destroyed; }

protected:
    eng::Ref<XFurnitureBehaviour> m_FurnitureBehaviour;
    eng::Ref<eng::GameObject> m_GameObject;
    std::unique_ptr<XFSM> m_Fsm;
    const XFurnitureVo* m_Vo;
    // Kept apart from the row: a piece may be torn down after the tables are gone (process end).
    int32_t m_AssetID = 0;
    float m_Quaternion = 0.0f; // the engine's 2D rotation, degrees
    eng::Vec3 m_Position;
    bool m_Destroyed = false;
};
