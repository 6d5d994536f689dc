#include "game/ui/main/XGameUI.h"

#include <string>

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/assets/VLAssetAtlas.h"
#include "framework/assets/VLAssetsMananger.h"
#include "framework/director/VLLayoutSafeArea.h"
#include "game/audio/XButtonAudio.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/widget/XGuideElement.h"

using eng::Color;
using eng::GameObject;
using eng::Vec2;

namespace {

constexpr float PILL_H = 56.0f;
constexpr float BAR_BUTTON = 100.0f;
constexpr float FEATURE_BUTTON = 84.0f;

// The cups of the school levels, in level order, as the launch group loaded them.
std::vector<std::shared_ptr<eng::Sprite>> LoadBadges() {
    std::vector<std::shared_ptr<eng::Sprite>> sprites;
    if (!VLAssetsMananger::Exists()) return sprites;
    auto* assets = VLAssetsMananger::SP();
    auto* atlas = dynamic_cast<VLAssetAtlas*>(assets->GetItem(XGameUI::BADGE_ATLAS));
    if (!atlas) {
        return eng::FailSoft(sprites, "HUD: asset {} is not an atlas; the school badge keeps its placeholder",
                             XGameUI::BADGE_ATLAS);
    }
    // Taken once per view and kept, like every atlas the game loads at launch.
    if (!atlas->Atlas()) assets->LoadAsset(XGameUI::BADGE_ATLAS);
    for (int level = 0;; ++level) {
        auto sprite = atlas->GetSprite("Cup" + std::to_string(level));
        if (!sprite) break;
        sprites.push_back(std::move(sprite));
    }
    if (sprites.empty()) eng::ErrorLog("HUD: atlas {} has no sprite Cup0", XGameUI::BADGE_ATLAS);
    return sprites;
}

// A counter at the top: a pill with an icon at its left end and the value beside it.
eng::Text* Counter(GameObject* parent, const char* name, const char* emoji, float x, float width, Color color,
                   Color outline) {
    auto* pill = XUIStyle::Node(parent, name, {0, 1}, {width, PILL_H}, {x, -XUIStyle::TOP_MARGIN});
    XUIStyle::AddImage(pill, XUIStyle::PillSprite());
    XUIStyle::AddIcon(pill, emoji, 48, {0, 0.5f}, {4, 0});
    auto* value = XUIStyle::Node(pill, "Value", {1, 0.5f}, {width - 60, 48}, {-8, 0});
    return XUIStyle::AddLabel(value, "0", 32, color, eng::TextAnchor::MiddleCenter, true, 2, outline);
}

// An arrow at a side of the screen with the name of the half it leads to.
eng::Button* SideArrow(GameObject* parent, const char* name, const char* arrow, const char* where, Vec2 anchor,
                       Vec2 pos) {
    auto* go = XUIStyle::Node(parent, name, anchor, {68, 128}, pos);
    auto* face = XUIStyle::AddImage(go, XUIStyle::DarkPillSprite());
    auto* button = go->AddComponent<eng::Button>();
    button->targetGraphic = face;
    go->AddComponent<XButtonAudio>();
    auto* glyph = XUIStyle::Node(go, "Arrow", {0.5f, 1}, {68, 84}, {0, -4});
    XUIStyle::AddLabel(glyph, arrow, 72, Color::White(), eng::TextAnchor::MiddleCenter, true, 2, XUIStyle::BODY);
    auto* caption = XUIStyle::Node(go, "Where", {0.5f, 0}, {68, 32}, {0, 8});
    XUIStyle::AddLabel(caption, where, 18, Color::White(), eng::TextAnchor::MiddleCenter, true);
    return button;
}

} // namespace

void XGameUI::RegisterTemplate() {
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, &XGameUI::Build);
}

GameObject* XGameUI::Build(GameObject* parent) {
    auto* root = XUIStyle::Fill(parent, "XGameUI");
    auto* view = root->AddComponent<XGameUI>();
    // The root and the safe rectangle draw nothing, so taps between the controls reach the room.
    auto* safe = XUIStyle::Fill(root, "Safe");
    safe->AddComponent<VLLayoutSafeArea>();

    view->m_GoldText =
        Counter(safe, "GoldPill", "🪙", XUIStyle::SIDE_MARGIN, 200, XUIStyle::GOLD, XUIStyle::GOLD_OUTLINE);
    view->m_PrestigeText =
        Counter(safe, "PrestigePill", "⭐", XUIStyle::SIDE_MARGIN + 212, 180, XUIStyle::PRESTIGE, Color::White());

    // The school badge: the cup of the current level on a gold-rimmed medal.
    view->m_PrestigeBtn = XUIStyle::RoundButton(safe, "PrestigeBtn", "", "学校等级", {1, 1},
                                                {-XUIStyle::SIDE_MARGIN, -XUIStyle::TOP_MARGIN}, 104);
    view->m_PrestigeBtn->GetGameObject()->GetComponent<eng::Image>()->sprite = XUIStyle::CircleSprite(XUIStyle::GOLD);
    auto* badge = XUIStyle::Node(view->m_PrestigeBtn->GetGameObject(), "Badge", {0.5f, 0.5f}, {70, 70}, {0, 6});
    view->m_PrestigeLevels = LoadBadges();
    view->m_Prestige = XUIStyle::AddImage(
        badge, view->m_PrestigeLevels.empty() ? XUIStyle::EmojiSprite("🏫", 70) : view->m_PrestigeLevels.front(),
        eng::ImageType::Simple);
    view->m_Prestige->preserveAspect = true;
    view->m_Prestige->raycastTarget = false;
    // Drawn before the caption tag, which overlaps the medal's rim.
    badge->GetTransform()->SetSiblingIndex(0);

    view->m_RewardBtn = XUIStyle::RoundButton(safe, "RewardBtn", "🎁", "奖励", {0, 1},
                                              {XUIStyle::SIDE_MARGIN, -(XUIStyle::TOP_MARGIN + PILL_H + 20)}, 88);

    view->m_PrevSceneBtn = SideArrow(safe, "PrevSceneBtn", "‹", "教室", {0, 0.5f}, {XUIStyle::SIDE_MARGIN, 0});
    view->m_NextSceneBtn = SideArrow(safe, "NextSceneBtn", "›", "办公室", {1, 0.5f}, {-XUIStyle::SIDE_MARGIN, 0});

    // The dock of the main buttons; its captions hang inside the bottom margin's line.
    auto* bar = XUIStyle::Node(safe, "BottomBar", {0.5f, 0}, {592, 124}, {0, XUIStyle::BOTTOM_MARGIN});
    XUIStyle::AddImage(XUIStyle::Node(bar, "Dock", {0.5f, 0}, {608, 80}, {0, 12}), XUIStyle::DarkPillSprite())
        ->raycastTarget = false;
    struct Slot {
        const char* name;
        const char* emoji;
        const char* caption;
        eng::Button** field;
    };
    const Slot barSlots[] = {
        {"RecruitmentBtn", "🎴", "招募", &view->m_RecruitmentBtn},
        {"StoreBtn", "📚", "教学", &view->m_StoreBtn},
        {"EducationBtn", "🎓", "教育", &view->m_EducationBtn},
        {"RenovationBtn", "🔨", "装修", &view->m_RenovationBtn},
        {"FeaturesBtn", "🧰", "更多", &view->m_FeaturesBtn},
    };
    const float step = (592 - BAR_BUTTON) / 4;
    for (int i = 0; i < 5; ++i) {
        const Slot& s = barSlots[i];
        *s.field = XUIStyle::RoundButton(bar, s.name, s.emoji, s.caption, {0.5f, 1}, {(i - 2) * step, 0}, BAR_BUTTON);
    }

    // The tutorial points at these by id.
    XGuideElement::Attach(view->m_RecruitmentBtn->GetGameObject(), GUIDE_RECRUITMENT);
    XGuideElement::Attach(view->m_NextSceneBtn->GetGameObject(), GUIDE_OFFICE);
    XGuideElement::Attach(view->m_RenovationBtn->GetGameObject(), GUIDE_RENOVATION);

    // The fold-out opens above the dock, right-aligned with the button that opens it.
    auto* features = XUIStyle::Fill(bar, "FeaturesPanel");
    eng::EnsureRect(features)->Place({1, 1}, {4 * (FEATURE_BUTTON + 16) + 16, 136}, {0, 14}, {1, 0});
    XUIStyle::AddImage(features, XUIStyle::PanelSprite());
    const Slot featureSlots[] = {
        {"ExpatriateBtn", "💼", "工作", &view->m_ExpatriateBtn},
        {"IllustrationBtn", "📖", "图鉴", &view->m_IllustrationBtn},
        {"MaterialBtn", "🧪", "材料", &view->m_MaterialBtn},
        {"SetupBtn", "⚙️", "设置", &view->m_SetupBtn},
    };
    for (int i = 0; i < 4; ++i) {
        const Slot& s = featureSlots[i];
        *s.field = XUIStyle::RoundButton(features, s.name, s.emoji, s.caption, {0, 0.5f},
                                         {16 + i * (FEATURE_BUTTON + 16), 10}, FEATURE_BUTTON);
    }
    view->m_FeaturesPanel = features;

    // Renovation keeps the counters (prices are paid from them) and the arrows (both halves are
    // furnished); the dock and the reward button go.
    view->m_HideUIs = {bar, view->m_RewardBtn->GetGameObject()};
    return root;
}

void XGameUI::SetUIVisible(bool value) {
    for (GameObject* go : m_HideUIs) {
        if (go) go->SetActive(value);
    }
}

void XGameUI::SetSchoolLevel(int level) {
    // A negative level has no badge either; indexing with it would read outside the list.
    if (level < 0 || static_cast<size_t>(level) >= m_PrestigeLevels.size() || !m_Prestige) return;
    m_Prestige->overrideSprite = m_PrestigeLevels[static_cast<size_t>(level)];
}
