#include "game/ui/widget/XLoopListInitOnStart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/LoopScrollRect.h"

void XLoopListInitOnStart::Start() {
    if (!m_ScrollRect) m_ScrollRect = GetComponent<eng::LoopScrollRect>();
    if (eng::LoopScrollRect* list = m_ScrollRect.Get()) {
        list->RefillCells(0);
    } else {
        eng::Log::Error("[ERROR] '{}': XLoopListInitOnStart without a recycling list", GetGameObject()->GetName());
    }
}
