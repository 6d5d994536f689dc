// The upgrade marker over a furniture piece (an arrow shown in renovation mode when a later piece
// of the slot's chain can be bought). Component on the marker object, which it activates and
// deactivates; while shown it bobs so the eye finds it. Main thread only.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace eng {
class Tween;
}

class XFurnitureUpgrade : public eng::Component {
public:
    static constexpr float BOB_HEIGHT = 0.08f;
    static constexpr float BOB_TIME = 0.45f;

    void Show();
    void Hide();
    bool IsShown() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<eng::Tween> m_Bob;
    float m_BaseY = 0.0f;
    bool m_HasBase = false;
};
