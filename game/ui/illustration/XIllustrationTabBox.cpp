/*
 * Fills the list when the object starts, unless Set gave it none.
 */
#include "game/ui/illustration/XIllustrationTabBox.h"

#include "engine/ui/LoopScrollRect.h"

void XIllustrationTabBox::Start() {
    if (m_ScrollView) m_ScrollView->RefillCells(0);
}
