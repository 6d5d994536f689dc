// The view of the teacher info panel (50006): portrait, name, rarity and stars, description,
// talent and ability, the teacher's tokens, and for an owned teacher below its top star the price
// of the next star (gold, prestige, fragments) with the reward and upgrade buttons. A teacher not
// owned shows a black portrait and question marks only. Built by the template "ui/50006"; the
// controller owns its object. Main thread only.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "framework/ui/VLUIBaseView.h"
#include "game/ui/main/XUIStylePanel.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
struct Sprite;
} // namespace eng
class XTeahcerInfoPanelVo;
class XTeacherVo;

class XTeacherInfoPanel : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50006";
    static constexpr const char* TITLE = "老师信息";
    static constexpr const char* HIDDEN = "????";
    static constexpr const char* HIDDEN_TALENT = "?????";
    static constexpr const char* NONE = "无";
    static constexpr const char* LOCKED_HINT = "招聘后解锁这位老师";
    static constexpr const char* ALL_TOKENS = "信物已集齐";
    static constexpr const char* UPGRADE_COST = "消耗碎片";
    static constexpr int MAX_STARS = 5;
    static constexpr int MAX_TOKENS = 4;

    static void RegisterTemplate();

    void SetData(const std::shared_ptr<XTeahcerInfoPanelVo>& vo);
    void UpdateUpgradeValue();
    void CheckRewardBtn();
    void CheckUpgradeBtn();
    void FillStars(int32_t level, int32_t total);
    // Whether a reward can still win one of the teacher's tokens.
    static bool HasTokenToWin(const XTeacherVo& teacher);
    // Shows the teacher's tokens: owned ones in colour, the others as silhouettes.
    void FillTokens(bool own, const std::vector<int32_t>& teacherTokens);

    void Show() override;

    eng::Image* Img() const { return m_Img; }
    eng::Text* NameTxt() const { return m_NameTxt; }
    eng::GameObject* LevelBox() const { return m_LevelBox; }
    eng::Text* QualityTxt() const { return m_QualityTxt; }
    const std::array<eng::Image*, MAX_STARS>& Stars() const { return m_Stars; }
    const std::shared_ptr<eng::Sprite>& StarFill() const { return m_StarFill; }
    eng::Text* DescriptionTxt() const { return m_DescriptionTxt; }
    eng::Text* TalentTxt() const { return m_TalentTxt; }
    eng::Text* AbilityTxt() const { return m_AbilityTxt; }
    eng::GameObject* TokenBox() const { return m_TokenBox; }
    const std::array<eng::Image*, MAX_TOKENS>& TokenImgs() const { return m_TokenImgs; }
    eng::GameObject* BottomLayout() const { return m_BottomLayout; }
    eng::Text* GoldTxt() const { return m_GoldTxt; }
    eng::Text* PrestigeTxt() const { return m_PrestigeTxt; }
    eng::Image* FragmentImg() const { return m_FragmentImg; }
    eng::Text* FragmentTxt() const { return m_FragmentTxt; }
    eng::GameObject* BtnBox() const { return m_BtnBox; }
    eng::Button* RewardBtn() const { return m_RewardBtn; }
    eng::Button* UpgradeBtn() const { return m_UpgradeBtn; }
    eng::Button* CloseBtn() const { return m_CloseBtn; }
    eng::Button* Backdrop() const { return m_Backdrop; }
    const std::shared_ptr<XTeahcerInfoPanelVo>& Vo() const { return m_Vo; }

private:
    static eng::GameObject* Build(eng::GameObject* parent);

    std::shared_ptr<eng::Sprite> m_StarFill;
    std::shared_ptr<eng::Sprite> m_StarEmpty;
    eng::Image* m_Img = nullptr;
    eng::Text* m_NameTxt = nullptr;
    eng::GameObject* m_LevelBox = nullptr;
    eng::Text* m_QualityTxt = nullptr;
    std::array<eng::Image*, MAX_STARS> m_Stars{};
    eng::Text* m_DescriptionTxt = nullptr;
    eng::Text* m_TalentTxt = nullptr;
    eng::Text* m_AbilityTxt = nullptr;
    eng::GameObject* m_TokenBox = nullptr;
    std::array<eng::Image*, MAX_TOKENS> m_TokenImgs{};
    eng::GameObject* m_BottomLayout = nullptr;
    eng::Text* m_GoldTxt = nullptr;
    eng::Text* m_PrestigeTxt = nullptr;
    eng::Image* m_FragmentImg = nullptr;
    eng::Text* m_FragmentTxt = nullptr;
    eng::GameObject* m_BtnBox = nullptr;
    eng::Button* m_RewardBtn = nullptr;
    XUIStylePanel::ActionButton m_Reward;
    XUIStylePanel::ActionButton m_Upgrade;
    eng::Button* m_UpgradeBtn = nullptr;
    eng::GameObject* m_LockedHint = nullptr;
    eng::Button* m_CloseBtn = nullptr;
    eng::Button* m_Backdrop = nullptr;
    eng::GameObject* m_Panel = nullptr;
    std::shared_ptr<XTeahcerInfoPanelVo> m_Vo;
};
