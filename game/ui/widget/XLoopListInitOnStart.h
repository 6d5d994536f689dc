// Fills the recycling list on the same object from its first cell when the object starts, for
// lists whose data source is set before the first frame. Component; main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class LoopScrollRect;
}

class XLoopListInitOnStart : public eng::Component {
protected:
    void Start() override;

private:
    eng::Ref<eng::LoopScrollRect> m_ScrollRect;
};
