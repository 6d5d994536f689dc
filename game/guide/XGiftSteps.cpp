/*
 * Each step sends one event without arguments and asks for the next step in the same call, reading
 * no result back.
 */
#include "game/guide/XGiftSteps.h"

#include "game/event/XEventManager.h"

void XGiveItem::Execute() {
    XEventManager::SendEvent(XEvent::UD_GuideGiveItem, VLArgs());
    NextStep();
}

void XGiveCertificate::Execute() {
    XEventManager::SendEvent(XEvent::UD_GuideGiveCertificate, VLArgs());
    NextStep();
}

void XBookCondition::Execute() {
    XEventManager::SendEvent(XEvent::UD_GuideBookCondition, VLArgs());
    NextStep();
}
