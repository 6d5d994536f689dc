#include "game/room/monster/XAttackDamageText.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "framework/assets/VLAssetsMananger.h"
#include "framework/assets/VLPrefabAsset.h"
#include "game/room/effect/XTapEffects.h"

namespace {
// The template, taken from the asset registry on first use and kept.
std::shared_ptr<VLPrefabAsset>& Pefrab() {
    static std::shared_ptr<VLPrefabAsset> prefab;
    return prefab;
}

// Gold text with a dark outline, as every gold figure in the game.
const eng::Color GOLD = eng::Color::Hex(0xF2B705);
const eng::Color GOLD_OUTLINE = eng::Color::Hex(0x5A3A00);
constexpr float FONT_SIZE = 26.0f;
constexpr float OUTLINE = 3.0f;
constexpr float FALL = 0.1f;

// Progress of the vertical move: rises quickly, then hangs. The move's end value lies 0.1 below
// the start, so a curve that runs to -6 carries the text 0.6 units up.
eng::AnimationCurve RiseCurve() {
    eng::AnimationCurve c({{0.0f, 0.0f, -14.0f, -14.0f}, {0.6f, -5.4f, -3.0f, -3.0f}, {1.0f, -6.0f, -0.5f, -0.5f}});
    return c;
}

eng::GameObject* BuildTemplate(eng::GameObject* parent) {
    auto* go = eng::GameObject::Create("AttackDamageText", parent);
    auto* text = go->AddComponent<eng::TextMesh>();
    eng::TextStyle& s = text->Style();
    s.fontSize = FONT_SIZE;
    s.color = GOLD;
    s.bold = true;
    s.richText = false;
    s.wrap = false;
    s.alignment = eng::TextAnchor::MiddleCenter;
    s.outlineWidth = OUTLINE;
    s.outlineColor = GOLD_OUTLINE;
    text->SetSortingLayerName("GameObjectFly");
    text->SetSortingOrder(10);
    go->AddComponent<XAttackDamageText>();
    return go;
}
} // namespace

XAttackDamageText::XAttackDamageText() : m_AnimationCurveY(RiseCurve()) {}

void XAttackDamageText::RegisterTemplate() {
    if (!eng::Prefabs::Has(TEMPLATE_PATH)) eng::Prefabs::Register(TEMPLATE_PATH, BuildTemplate);
}

void XAttackDamageText::ResetTemplate() { Pefrab().reset(); }

XAttackDamageText* XAttackDamageText::Create(eng::Vec3 position, int64_t damage, int32_t sizeLv) {
    auto& prefab = Pefrab();
    if (!prefab) {
        if (!VLAssetsMananger::Exists() || !VLAssetsMananger::SP()->Has(ASSET_ID)) {
            return eng::FailSoft(nullptr, "gain text: asset {} is not in the asset table", ASSET_ID);
        }
        VLAssetsMananger::SP()->LoadAsset(ASSET_ID);
        prefab = VLAssetsMananger::SP()->GetAsset<VLPrefabAsset>(ASSET_ID);
        if (!prefab) {
            return eng::FailSoft(nullptr, "gain text: asset {} is not a template", ASSET_ID);
        }
    }
    eng::GameObject* go = prefab->Instantiate();
    XAttackDamageText* text = go ? go->GetComponent<XAttackDamageText>() : nullptr;
    if (!text) {
        eng::ErrorLog("gain text: template {} has no XAttackDamageText", TEMPLATE_PATH);
        if (go) eng::Destroy(go);
        prefab.reset();
        return nullptr;
    }
    go->GetTransform()->SetPosition(position);
    text->Play(damage, sizeLv);
    return text;
}

void XAttackDamageText::Play(int64_t damage, int32_t sizeLv) {
    if (!m_TextMesh) m_TextMesh = GetComponent<eng::TextMesh>();
    if (eng::TextMesh* mesh = m_TextMesh.Get()) {
        mesh->SetText("+" + std::to_string(damage));
        const size_t lv = sizeLv >= 0 && sizeLv < static_cast<int32_t>(m_TextSize.size()) ? static_cast<size_t>(sizeLv)
                                                                                          : m_TextSize.size() - 1;
        mesh->SetCharacterSize(m_TextSize[lv]);
        // Critical hits wear their level's colour; a normal tap the gold of every gold figure.
        mesh->SetColor(XTapEffects::LevelColor(sizeLv));
    }
    eng::Transform* t = GetTransform();
    const eng::Vec3 start = t->GetPosition();
    auto moveY = eng::Tweens::MoveY(t, start.y - FALL, m_TweenTime);
    moveY->SetEase(m_AnimationCurveY);
    // The sideways drift follows the whole part of the start depth; texts in the room stand at
    // depth 0 and rise straight up.
    auto moveX = eng::Tweens::MoveX(t, start.x + std::trunc(start.z), m_TweenTime);
    m_JumpTween = eng::Tweens::NewSequence(GetGameObject());
    m_JumpTween->Append(moveY).Join(moveX);
    eng::GameObject* go = GetGameObject();
    m_JumpTween->OnComplete([go] { eng::Destroy(go); });
}

void XAttackDamageText::OnDestroy() {
    if (m_JumpTween) m_JumpTween->Kill();
    m_JumpTween.reset();
}
