// The view of the monster info (screen 50005): picture, name, prestige, lesson time, gold,
// description, liked textbook, talent and the row of the monster's tokens. Built by the template
// "ui/50005"; the controller owns its object. Main thread only.
#pragma once

#include <array>

#include "framework/ui/VLUIBaseView.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng
class XTokenBox;

class XMonsterInfoPanel : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50005";
    static constexpr size_t TOKEN_BOXES = 4;

    static void RegisterTemplate();
    static eng::GameObject* Build(eng::GameObject* parent);
    void Show() override;

    eng::Image* m_Img = nullptr;
    eng::Text* m_NameTxt = nullptr;
    eng::Text* m_PrestigeTxt = nullptr;
    eng::Text* m_TimeTxt = nullptr;
    eng::Text* m_GoldTxt = nullptr;
    eng::Text* m_DescriptionTxt = nullptr;
    eng::Text* m_LikeTxt = nullptr;
    eng::Text* m_TalentTxt = nullptr;
    eng::GameObject* m_TokenBox = nullptr;
    std::array<XTokenBox*, TOKEN_BOXES> m_TokenBoxs{};
    eng::Button* m_CloseBtn = nullptr;
    eng::GameObject* m_Panel = nullptr;
};
