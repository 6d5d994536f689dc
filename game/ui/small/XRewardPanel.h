// The view of the reward panel (screen 50029): the additional gold earned since the last claim,
// a plain claim and a claim doubled by a video. Built by the template "ui/50029"; the
// controller owns its object. Main thread only.
#pragma once

#include "framework/ui/VLUIBaseView.h"

namespace eng {
class Button;
class GameObject;
class Text;
} // namespace eng

class XRewardPanel : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50029";

    static void RegisterTemplate();
    static eng::GameObject* Build(eng::GameObject* parent);
    void Show() override;

    eng::Text* m_GoldTxt = nullptr;
    eng::Button* m_NormalBtn = nullptr;
    eng::Button* m_DoubleBtn = nullptr;
    eng::Button* m_CloseBtn = nullptr;
    eng::GameObject* m_Panel = nullptr;
};
