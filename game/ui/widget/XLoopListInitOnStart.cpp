/*
 * Looks up the list on its own object at start and refills it from cell 0; without one it only
 * logs an error.
 */
#include "game/ui/widget/XLoopListInitOnStart.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LoopScrollRect.h"

void XLoopListInitOnStart::Start() {
    if (!m_ScrollRect) m_ScrollRect = GetComponent<eng::LoopScrollRect>();
    if (eng::LoopScrollRect* list = m_ScrollRect.Get()) {
        list->RefillCells(0);
    } else {
        eng::ErrorLog("'{}': XLoopListInitOnStart without a recycling list", GetGameObject()->GetName());
    }
}
