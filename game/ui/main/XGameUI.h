// The view of the main HUD (screen 50001): the gold and prestige counters, the school-level
// badge, the buttons that open every other screen, the features fold-out, the arrows that pan
// between the two halves of the room, and the group switched off during renovation. Built by
// the template "ui/50001" (RegisterTemplate); the controller owns its object. Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "framework/ui/VLUIBaseView.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
struct Sprite;
} // namespace eng

class XGameUI : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50001";
    // Guide element ids the tutorial table names.
    static constexpr int32_t GUIDE_RECRUITMENT = 101;
    static constexpr int32_t GUIDE_OFFICE = 102;
    static constexpr int32_t GUIDE_RENOVATION = 103;
    static constexpr float COUNTER_FONT = 32.0f;
    static constexpr int32_t BADGE_ATLAS = 30004; // the school-level cups Cup0, Cup1, ...

    // Registers the template builder under TEMPLATE unless one is registered.
    static void RegisterTemplate();
    // Builds the view's object (what the template runs); parent may be null.
    static eng::GameObject* Build(eng::GameObject* parent);

    // Shows (true) or hides every object of the renovation group.
    void SetUIVisible(bool value);
    // Shows badge number `level`; a level without a badge sprite leaves the badge as it is.
    void SetSchoolLevel(int level);

    eng::Text* GoldText() const { return m_GoldText; }
    eng::Text* PrestigeText() const { return m_PrestigeText; }
    eng::Image* Prestige() const { return m_Prestige; }
    eng::Button* PrestigeBtn() const { return m_PrestigeBtn; }
    eng::Button* RewardBtn() const { return m_RewardBtn; }
    eng::Button* FeaturesBtn() const { return m_FeaturesBtn; }
    eng::Button* RecruitmentBtn() const { return m_RecruitmentBtn; }
    eng::Button* StoreBtn() const { return m_StoreBtn; }
    eng::Button* EducationBtn() const { return m_EducationBtn; }
    eng::Button* RenovationBtn() const { return m_RenovationBtn; }
    eng::Button* NextSceneBtn() const { return m_NextSceneBtn; }
    eng::Button* PrevSceneBtn() const { return m_PrevSceneBtn; }
    eng::GameObject* FeaturesPanel() const { return m_FeaturesPanel; }
    eng::Button* ExpatriateBtn() const { return m_ExpatriateBtn; }
    eng::Button* IllustrationBtn() const { return m_IllustrationBtn; }
    eng::Button* MaterialBtn() const { return m_MaterialBtn; }
    eng::Button* SetupBtn() const { return m_SetupBtn; }

    // Read by tests and tools: the badge sprites and the renovation group.
    const std::vector<std::shared_ptr<eng::Sprite>>& PrestigeLevels() const { return m_PrestigeLevels; }
    void SetPrestigeLevels(std::vector<std::shared_ptr<eng::Sprite>> sprites) { m_PrestigeLevels = std::move(sprites); }
    const std::vector<eng::GameObject*>& HideUIs() const { return m_HideUIs; }

private:
    // The children are built with the view and die with it, so plain pointers stay valid for as
    // long as the view exists.
    eng::Text* m_GoldText = nullptr;
    eng::Text* m_PrestigeText = nullptr;
    eng::Image* m_Prestige = nullptr;
    eng::Button* m_PrestigeBtn = nullptr;
    std::vector<std::shared_ptr<eng::Sprite>> m_PrestigeLevels;
    eng::Button* m_RewardBtn = nullptr;
    eng::Button* m_FeaturesBtn = nullptr;
    eng::Button* m_RecruitmentBtn = nullptr;
    eng::Button* m_StoreBtn = nullptr;
    eng::Button* m_EducationBtn = nullptr;
    eng::Button* m_RenovationBtn = nullptr;
    eng::Button* m_NextSceneBtn = nullptr;
    eng::Button* m_PrevSceneBtn = nullptr;
    eng::GameObject* m_FeaturesPanel = nullptr;
    eng::Button* m_ExpatriateBtn = nullptr;
    eng::Button* m_IllustrationBtn = nullptr;
    eng::Button* m_MaterialBtn = nullptr;
    eng::Button* m_SetupBtn = nullptr;
    std::vector<eng::GameObject*> m_HideUIs;
};
