// Base of the furniture factories: builds the piece of a furniture row, places it at its slot's
// anchor, gives it its two-state machine (starting in renovation when the room is renovating),
// runs the factory's own set-up and initialises the piece. Factories are owned by
// XFurnitureFactroy's table; main thread only.
#pragma once

#include <memory>

class XFurniture;
class XFurnitureVo;
class XStateBase;

class XFurnitureFactroyBase {
public:
    virtual ~XFurnitureFactroyBase() = default;
    // A slot type without anchor in the room is a content error (throws).
    std::shared_ptr<XFurniture> Create(const XFurnitureVo& vo);

protected:
    virtual std::shared_ptr<XFurniture> createFurniture(const XFurnitureVo& vo) = 0;
    virtual void initOther(const XFurnitureVo& vo, XFurniture& piece);
    virtual void createFSM(XFurniture& piece);
    // The factory's two states, used by the default createFSM.
    virtual std::unique_ptr<XStateBase> createNormalState();
    virtual std::unique_ptr<XStateBase> createRenovateState();
};
