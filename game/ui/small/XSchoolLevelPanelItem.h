// One row of the school level list: the level's cup, its name, the prestige it needs, and the
// tag that marks a level the school has reached. Component on the row object; main thread.
#pragma once

#include "engine/core/Component.h"

namespace eng {
class GameObject;
class Image;
class Text;
} // namespace eng

class XSchoolLevelPanelItem : public eng::Component {
public:
    static constexpr float HEIGHT = 132.0f;
    static XSchoolLevelPanelItem* Create(eng::GameObject* parent);

    eng::Image* m_Cup = nullptr;
    eng::Text* m_LevelTxt = nullptr;
    eng::Text* m_LevelCondTxt = nullptr;
    eng::GameObject* m_Tag = nullptr;
};
