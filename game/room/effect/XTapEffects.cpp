/*
 * Builds short-lived picture effects for taps: a burst that grows with the level, and a ring for
 * an empty tap. Each effect is a root object with sprite children; tweens move and fade the
 * children, and a timer tween destroys the root at the end. Sprites are cached, so a repeated tap
 * makes new objects but no new pictures.
 */
#include "game/room/effect/XTapEffects.h"

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace {
const char* FX_LAYER = "GameObjectFly";

// Shared pictures: one rasterisation per picture and drawn size for the whole game.
std::shared_ptr<eng::Sprite> Picture(const char* key) {
    // Filled on first use and kept for the rest of the run. An unknown key ends up as the dot.
    static std::shared_ptr<eng::Sprite> flash, spark, star, ring, dot;
    const std::string k = key;
    if (k == "flash") return flash ? flash : (flash = eng::Sprite::MakeEmoji("TapFlash", "💥"));
    if (k == "spark") return spark ? spark : (spark = eng::Sprite::MakeEmoji("TapSpark", "✨"));
    if (k == "star") return star ? star : (star = eng::Sprite::MakeEmoji("TapStar", "⭐"));
    if (k == "ring")
        return ring ? ring
                    : (ring = eng::Sprite::MakeShape("TapRing", eng::SpriteShape::Circle, {56, 56}, eng::Color::Clear(),
                                                     0, eng::Color(1, 1, 1, 0.9f), 5));
    return dot ? dot
               : (dot =
                      eng::Sprite::MakeShape("TapDot", eng::SpriteShape::Circle, {16, 16}, eng::Color(1, 1, 1, 0.8f)));
}

eng::SpriteRenderer* Add(eng::GameObject* parent, const char* key, eng::Vec2 sizePx, eng::Color tint, int order) {
    auto* go = eng::GameObject::Create(key, parent);
    auto* r = go->AddComponent<eng::SpriteRenderer>();
    r->SetSprite(Picture(key));
    r->SetDrawMode(eng::SpriteDrawMode::Sliced);
    // From pixels to world units at 100 to one: 30 becomes 0.3.
    r->SetSize(sizePx / 100.0f);
    r->SetColor(tint);
    r->SetSortingLayerName(FX_LAYER);
    r->SetSortingOrder(order);
    return r;
}

// Fades the renderer from its tint to clear over the time, after a delay.
void Fade(eng::SpriteRenderer* r, float delay, float seconds, eng::GameObject* owner) {
    // A Ref instead of the raw pointer, because the renderer may be gone when a step runs.
    eng::Ref<eng::SpriteRenderer> ref = r;
    // The colour is read once, here, so the tint must be set before Fade is called. Only alpha
    // changes afterwards.
    const eng::Color c = r->GetColor();
    auto t = eng::Tweens::Float(
        c.a, 0.0f, seconds,
        [ref, c](const float& a) {
            if (eng::SpriteRenderer* s = ref.Get()) s->SetColor({c.r, c.g, c.b, a});
        },
        owner);
    t->SetDelay(delay);
}

void DestroyAfter(eng::GameObject* go, float seconds) {
    eng::Ref<eng::GameObject> self = go;
    // The step does nothing; the tween serves purely as a timer.
    auto t = eng::Tweens::Float(
        0.0f, 1.0f, seconds, [](const float&) {}, go);
    t->OnComplete([self] {
        // Something else may have destroyed the object earlier, hence the check.
        if (eng::GameObject* g = self.Get()) eng::Destroy(g);
    });
}
} // namespace

eng::Color XTapEffects::LevelColor(int level) {
    switch (level) {
    case 0:
        return eng::Color::Hex(0xFF9F1C); // orange
    case 1:
        return eng::Color::Hex(0xFF4D4D); // red
    case 2:
        return eng::Color::Hex(0xD65DFF); // violet
    case 3:
        return eng::Color::Hex(0x29D3FF); // electric blue
    default:
        return eng::Color::Hex(0xF2B705); // the gold of every gold figure
    }
}

// Grows by a quarter per level: 1.3 at level 0, 1.8 at level 2. NORMAL_LEVEL and anything out of
// range stay at 1.
float XTapEffects::LevelScale(int level) { return level >= 0 && level < NORMAL_LEVEL ? 1.3f + 0.25f * level : 1.0f; }

eng::GameObject* XTapEffects::Burst(eng::Vec3 at, int level) {
    // Callers must expect null for NORMAL_LEVEL and for levels out of range.
    if (level < 0 || level >= NORMAL_LEVEL) return nullptr;
    auto* root = eng::GameObject::Create("CritBurst");
    root->GetTransform()->SetPosition(at);
    const eng::Color tint = LevelColor(level);
    const float flash = 90.0f + 22.0f * static_cast<float>(level);
    // Holds for 0.08 s, then fades over 0.25 s. Order 4 draws it beneath the sparks, which use 5.
    Fade(Add(root, "flash", {flash, flash}, eng::Color::White(), 4), 0.08f, 0.25f, root);
    // The count stays even, so sparks and stars alternate all the way round.
    const int sparks = 6 + 2 * level;
    const float reach = 0.55f + 0.15f * static_cast<float>(level);
    for (int i = 0; i < sparks; ++i) {
        // The half step centres each piece in its share of the circle: at level 0 the six pieces
        // fly at 30, 90, 150 degrees and so on.
        const float a = 6.2831853f * (static_cast<float>(i) + 0.5f) / static_cast<float>(sparks);
        auto* r = Add(root, i % 2 == 0 ? "spark" : "star", {30, 30}, i % 2 == 0 ? eng::Color::White() : tint, 5);
        eng::Transform* t = r->GetTransform();
        // The target is local to the root, so pieces fly out from the tapped point: 0.55 units at
        // level 0, 0.85 at level 2.
        eng::Tweens::LocalMove(t, {std::cos(a) * reach, std::sin(a) * reach, 0.0f}, BURST_SECONDS)
            ->SetEase(eng::Ease::OutCubic)
            .SetTarget(root);
        // Full tint for the first 40 percent of the time, then a fade that ends just as the root
        // is due to be destroyed.
        Fade(r, BURST_SECONDS * 0.4f, BURST_SECONDS * 0.6f, root);
    }
    DestroyAfter(root, BURST_SECONDS);
    // Valid only until the timer destroys the root; a caller that keeps it longer needs a Ref.
    return root;
}

eng::GameObject* XTapEffects::Ring(eng::Vec3 at) {
    auto* root = eng::GameObject::Create("EmptyTapRing");
    root->GetTransform()->SetPosition(at);
    // Delay and fade add up to RING_SECONDS, so the ring is clear when its root goes. The dot is
    // gone after 60 percent of that time.
    Fade(Add(root, "ring", {56, 56}, eng::Color::White(), 1), 0.05f, RING_SECONDS - 0.05f, root);
    Fade(Add(root, "dot", {16, 16}, eng::Color::White(), 2), 0.0f, RING_SECONDS * 0.6f, root);
    DestroyAfter(root, RING_SECONDS);
    return root;
}

void XEmptyTap::OnPointerClick(eng::PointerEventData& e) {
    ++m_Count;
    // Where the press began, not where the pointer was let go.
    eng::Vec3 p = e.pointerPressRaycast.worldPosition;
    // Depth is set to 0 whatever the raycast hit.
    XTapEffects::Ring({p.x, p.y, 0.0f});
}
