// The view of the textbook info panel (50016): icon, name, version, description and research
// formula, the effects of the current version, and below the last version the next version's
// effects, its price (prestige needed, gold, fragments of the paper kind of its colour) and the
// upgrade button. Built by the template "ui/50016"; the controller owns its object. Main thread only.
#pragma once

#include <array>
#include <string>

#include "framework/ui/VLUIBaseView.h"
#include "game/ui/main/XUIStylePanel.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng
class XTeacbookInfoPanelVo;
class XTeacbookUpgradeVo;

class XTeacbookInfoPanel : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50016";
    static constexpr const char* TITLE = "教材信息";
    static constexpr const char* MAX_LEVEL = "已是最高版本";

    static void RegisterTemplate();

    void SetData(const XTeacbookInfoPanelVo* vo);
    void UpdateLevelInfo();
    void CheckUpgradeBtn();

    void Show() override;

    eng::Button* UpgradeBtn() const { return m_UpgradeBtn; }
    eng::Button* CloseBtn() const { return m_CloseBtn; }
    eng::Button* Backdrop() const { return m_Backdrop; }
    eng::Image* Img() const { return m_Img; }
    eng::Text* NameTxt() const { return m_NameTxt; }
    eng::Text* VersionTxt() const { return m_VersionTxt; }
    eng::Text* DescriptionTxt() const { return m_DescriptionTxt; }
    eng::Text* FormulaTxt() const { return m_FormulaTxt; }
    eng::Text* EffectPrestigeTxt() const { return m_EffectPrestigeTxt; }
    eng::Text* EffectGoldTxt() const { return m_EffectGoldTxt; }
    eng::GameObject* MiddleLayout() const { return m_MiddleLayout; }
    eng::Text* NEffectPrestigeTxt() const { return m_NEffectPrestigeTxt; }
    eng::Text* NEffectGoldTxt() const { return m_NEffectGoldTxt; }
    eng::Text* UPrestigeTxt() const { return m_UPrestigeTxt; }
    eng::Text* UGoldTxt() const { return m_UGoldTxt; }
    eng::Text* UPaperTxt() const { return m_UPaperTxt; }
    eng::Image* UPaper() const { return m_UPaper; }

private:
    static eng::GameObject* Build(eng::GameObject* parent);
    // The next version's upgrade entry, or null at the last version.
    const XTeacbookUpgradeVo* Next() const;

    // Paper sprites (material atlas) by textbook colour: green, blue, purple, red, golden.
    std::array<std::string, 5> m_Papers{"I9102", "I9103", "I9104", "I9105", "I9105"};
    eng::Image* m_Img = nullptr;
    eng::Text* m_NameTxt = nullptr;
    eng::Text* m_VersionTxt = nullptr;
    eng::Text* m_DescriptionTxt = nullptr;
    eng::Text* m_FormulaTxt = nullptr;
    eng::Text* m_EffectPrestigeTxt = nullptr;
    eng::Text* m_EffectGoldTxt = nullptr;
    eng::GameObject* m_MiddleLayout = nullptr;
    eng::Text* m_NEffectPrestigeTxt = nullptr;
    eng::Text* m_NEffectGoldTxt = nullptr;
    eng::Text* m_UPrestigeTxt = nullptr;
    eng::Text* m_UGoldTxt = nullptr;
    eng::Text* m_UPaperTxt = nullptr;
    eng::Image* m_UPaper = nullptr;
    eng::Button* m_UpgradeBtn = nullptr;
    XUIStylePanel::ActionButton m_Upgrade;
    eng::GameObject* m_MaxLevel = nullptr;
    eng::Button* m_CloseBtn = nullptr;
    eng::Button* m_Backdrop = nullptr;
    eng::GameObject* m_Panel = nullptr;
    const XTeacbookInfoPanelVo* m_Vo = nullptr;
};
