/*
 * Builds a piece in a fixed order: find the anchor, make the object, place it, attach its state
 * machine, run the factory's own set-up, then initialise it. Derived factories replace single
 * steps through the virtual methods, while Create keeps the order.
 */
#include "game/room/furniture/XFurnitureFactroyBase.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "game/config/XFurnitureVo.h"
#include "game/room/XFSM.h"
#include "game/room/XGameBehaviour.h"
#include "game/room/XGameManager.h"
#include "game/room/furniture/XFurniture.h"
#include "game/room/furniture/XFurnitureNormalState.h"
#include "game/room/furniture/XFurnitureRenovateState.h"

std::shared_ptr<XFurniture> XFurnitureFactroyBase::Create(const XFurnitureVo& vo) {
    XGameBehaviour* game = XGameManager::SP()->GameBehaviour();
    // A missing game behaviour is reported as a missing anchor. The check stands before
    // createFurniture, so nothing has been built when it throws.
    eng::Transform* anchor = game ? game->GetFurnitureTransform(vo.Type()) : nullptr;
    if (!anchor)
        throw std::runtime_error("furniture " + std::to_string(vo.ID()) + ": type " + std::to_string(vo.Type()) +
                                 " has no anchor in the room");
    std::shared_ptr<XFurniture> piece = createFurniture(vo);
    piece->SetTransform(anchor->GetPosition(), anchor->GetRotation());
    createFSM(*piece);
    initOther(vo, *piece);
    // Init comes last because it may use what initOther stored: an office desk's Init shows the
    // research state set there.
    piece->Init();
    return piece;
}

void XFurnitureFactroyBase::initOther(const XFurnitureVo&, XFurniture&) {}

void XFurnitureFactroyBase::createFSM(XFurniture& piece) {
    // A piece bought during renovation joins the room's mode at once.
    const int start = XGameManager::SP()->FsmStateID() == 1 ? 1 : 0;
    // The start value must be the StateID of a state registered below: 0 for normal, 1 for
    // renovation. A room state of 2, for instance, would start the piece in 0.
    auto fsm = std::make_unique<XFSM>(start);
    fsm->RegisterState(createNormalState());
    fsm->RegisterState(createRenovateState());
    // The states get the piece back as a plain pointer through GetFSMData, while the piece itself
    // takes over the machine.
    fsm->SetFsmData(&piece);
    piece.SetFSM(std::move(fsm));
}

std::unique_ptr<XStateBase> XFurnitureFactroyBase::createNormalState() {
    return std::make_unique<XFurnitureNormalState>();
}

std::unique_ptr<XStateBase> XFurnitureFactroyBase::createRenovateState() {
    return std::make_unique<XFurnitureRenovateState>();
}
