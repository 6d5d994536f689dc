// One card of the card-draw screen: a face-down silhouette of the drawn teacher that flies in from
// the deck, and its face (the reward) shown with a turn-over effect. The effect is a template with
// its own animation, whose event says when the next card may turn. The look (background and
// frame) follows the teacher's rarity. Component on the card template "ui/50012/Card"; the screen
// owns the card objects. Main thread only.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/ui/recruitment/XRecruitmentCardVo.h"

namespace eng {
class GameObject;
class Image;
class Text;
struct Sprite;
} // namespace eng

class XRecruitmentCard : public eng::Component {
public:
    static constexpr const char* TEMPLATE = "ui/50012/Card";
    static constexpr const char* EFFECT_TEMPLATE = "ui/50012/CardEffect";
    static constexpr const char* EFFECT_CONTROLLER = "anim/RecruitmentCardEffect";
    static constexpr const char* HIDDEN_TEXT = "????";
    static constexpr int TURN_SOUND = 28004;
    static constexpr float FLY_TIME = 0.3f;
    static constexpr eng::Vec2 SIZE{170, 238};

    static void RegisterTemplates();

    // Face down: the content's picture as a black silhouette and "????".
    void SetData(const XRecruitmentCardVo& vo);
    // From start to end (anchored positions under the same parent), growing from nothing.
    void FlyTween(eng::Vec2 start, eng::Vec2 end);
    // Turns the card to show vo; callback runs once the effect's animation says so.
    void Show(const XRecruitmentCardVo& vo, std::function<void()> callback);
    // The face at once, without effect or sound.
    void ImmediateShow(const XRecruitmentCardVo& vo);

    const std::optional<XRecruitmentCardVo>& Vo() const { return m_Vo; }
    bool IsFaceUp() const { return m_FaceUp; }
    eng::Image* Img() const { return m_Img; }
    eng::Image* OtherImg() const { return m_OtherImg; }
    eng::Image* FragmentImg() const { return m_FragmentImg; }
    eng::Image* CardBg() const { return m_CardBg; }
    eng::GameObject* FragmentGo() const { return m_FragmentGo; }
    eng::Text* Txt() const { return m_Txt; }
    const std::array<std::shared_ptr<eng::Sprite>, 3>& CardBgs() const { return m_CardBgs; }

private:
    static eng::GameObject* Build(eng::GameObject* parent);
    static eng::GameObject* BuildEffect(eng::GameObject* parent);
    void SetLevel(int32_t level);
    void SetName(const std::string& name);
    void ShowFace();

    std::string m_CardEffect = EFFECT_TEMPLATE;
    std::array<std::shared_ptr<eng::Sprite>, 3> m_CardBgs;
    std::array<std::shared_ptr<eng::Sprite>, 3> m_CardFrames;
    eng::Image* m_CardBg = nullptr;
    eng::Image* m_CardFrame = nullptr;
    eng::Image* m_Glow = nullptr;
    eng::Image* m_Img = nullptr;
    eng::GameObject* m_TextBg = nullptr;
    eng::Text* m_Txt = nullptr;
    eng::GameObject* m_FragmentGo = nullptr;
    eng::Image* m_FragmentImg = nullptr;
    eng::Image* m_OtherImg = nullptr;
    std::optional<XRecruitmentCardVo> m_Vo;
    bool m_FaceUp = false;
};
