/*
 * Supplies the builders for the toast layer and for a single toast, and keeps the layer in front
 * while it has toasts. The builders are registered as templates, which the toast controller
 * instantiates by path. The layer's children are the toasts, so its child count tells whether
 * there is anything to keep in front.
 */
#include "game/ui/alert/XAlertUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefabs.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/alert/XAlertPop.h"

namespace {

eng::GameObject* BuildLayer(eng::GameObject* parent) {
    auto* go = eng::GameObject::Create("XAlertUI", parent);
    go->SetLayer(eng::Layers::UI);
    eng::EnsureRect(go)->Stretch();
    go->AddComponent<XAlertUI>();
    return go;
}

eng::GameObject* BuildPop(eng::GameObject* parent) {
    auto* go = eng::GameObject::Create("AlertPop", parent);
    go->SetLayer(eng::Layers::UI);
    // The minimum width is only a starting size; XAlertPop::SetText replaces it once there is a
    // message.
    eng::EnsureRect(go)->Place({0.5f, 0.5f}, {XAlertPop::MIN_WIDTH, XAlertPop::HEIGHT});
    // Toasts float over the game; taps go through to what is below.
    auto* group = go->AddComponent<eng::CanvasGroup>();
    group->blocksRaycasts = false;
    group->interactable = false;
    auto* pill = go->AddComponent<eng::Image>();
    // The corner radius is half the height, 30 of 60, which makes the ends full half circles.
    pill->sprite =
        eng::Sprite::MakeShape("AlertPill", eng::SpriteShape::RoundRect, {XAlertPop::MIN_WIDTH, XAlertPop::HEIGHT},
                               eng::Color(0, 0, 0, 0.72f), XAlertPop::HEIGHT * 0.5f);
    pill->raycastTarget = false;

    auto* label = eng::GameObject::Create("Text", go);
    label->SetLayer(eng::Layers::UI);
    // Insets the label by 14 on each side, while the pill's width allows 28 per side. The spare
    // room keeps a line that fits from wrapping; text too long for the 600 limit wraps.
    eng::EnsureRect(label)->Stretch({XAlertPop::PADDING * 0.5f, 0}, {XAlertPop::PADDING * 0.5f, 0});
    auto* text = label->AddComponent<eng::Text>();
    eng::TextStyle& style = text->Style();
    style.fontSize = 26.0f;
    style.color = eng::Color::White();
    style.alignment = eng::TextAnchor::MiddleCenter;
    style.wrap = true;
    // Added last because it takes the label and the canvas group built above.
    go->AddComponent<XAlertPop>(text, group);
    return go;
}

} // namespace

void XAlertUI::RegisterTemplates() {
    // The check keeps a template registered earlier and lets this run again without registering
    // twice.
    if (!eng::Prefabs::Has(TEMPLATE)) eng::Prefabs::Register(TEMPLATE, BuildLayer);
    if (!eng::Prefabs::Has(POP_TEMPLATE)) eng::Prefabs::Register(POP_TEMPLATE, BuildPop);
}

void XAlertUI::LateUpdate(float) {
    eng::Transform* t = GetTransform();
    eng::Transform* parent = t->GetParent();
    if (!parent || t->ChildCount() == 0) return;
    // Moves the layer only when something else is in front, so the order is not touched every
    // frame.
    if (t->GetSiblingIndex() != parent->ChildCount() - 1) t->SetAsLastSibling();
}
