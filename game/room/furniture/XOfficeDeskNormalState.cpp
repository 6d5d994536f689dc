/*
 * Keeps an office desk tappable outside renovation and opens the research panel for its slot
 * through the UIShow event. The base enter is not called, because it would switch the taps off.
 */
#include "game/room/furniture/XOfficeDeskNormalState.h"

#include "framework/event/VLEventManager.h"
#include "framework/ui/VLUIEvent.h"
#include "game/config/XFurnitureVo.h"
#include "game/room/furniture/XFurniture.h"
#include "game/room/furniture/XFurnitureBehaviour.h"
#include "game/ui/XUIDefine.h"

void XOfficeDeskNormalState::enter() {
    XFurniture* piece = Piece();
    XFurnitureBehaviour* behaviour = piece ? piece->FurnitureBehaviour() : nullptr;
    if (!behaviour) return;
    behaviour->FurnitureUpgradeVisible(false);
    behaviour->TouchActive(true);
    // Renovation mode sets its own handler on the same behaviour, so this one is set again on each
    // entry; otherwise a tap would still ask for the furniture panel.
    behaviour->SetClickEvent([this] { onClickBulletin(); });
}

void XOfficeDeskNormalState::onClickBulletin() {
    XFurniture* piece = Piece();
    if (!piece || !VLEventManager::Exists()) return;
    VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIShow,
                                       VLArgs::Of(XUIDefine::BookRDPanel, static_cast<int32_t>(piece->Vo()->Type())));
}
