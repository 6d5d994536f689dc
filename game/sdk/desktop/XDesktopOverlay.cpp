/*
 * Builds the canvases that ads and dialogs are drawn on, one each, on first use, and the rounded
 * buttons placed there. File-level Refs hold the layers, so later calls share them. Callers
 * receive the full-size "Root" child rather than the canvas object, which is why AdsCanvas climbs
 * to the parent. Button takes its face from RoundRect, which keeps each sprite it makes for the
 * life of the process.
 */
#include "game/sdk/desktop/XDesktopOverlay.h"

#include <map>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/director/VLDirector.h"
#include "game/audio/XButtonAudio.h"
#include "game/ui/main/XUIStyle.h"

using eng::GameObject;

namespace {
// Read as null once the process state is reset (tests boot the game many times).
eng::Ref<GameObject> g_AdsRoot, g_DialogRoot;
} // namespace

GameObject* XDesktopOverlay::Layer(int order, const char* name) {
    auto* go = GameObject::Create(name);
    go->SetLayer(eng::Layers::UI);
    eng::EnsureRect(go);
    auto* canvas = go->AddComponent<eng::Canvas>();
    canvas->sortingOrder = order;
    // Taking the director's resolution and match settings scales sizes here by the same rule.
    // Without a director the canvas keeps its own defaults.
    if (VLDirector* d = VLDirector::SP()) {
        canvas->referenceResolution = d->EngineConfig().ReferenceResolution();
        canvas->matchWidthOrHeight = d->MatchWidthOrHeight();
    }
    // Touches reach the buttons and the modal backdrop on this canvas through the raycaster.
    go->AddComponent<eng::GraphicRaycaster>();
    // A scene change would otherwise destroy the layer together with any ad or dialog open on it.
    eng::SceneManager::DontDestroyOnLoad(go);
    auto* root = XUIStyle::Fill(go, "Root");
    return root;
}

GameObject* XDesktopOverlay::AdsLayer() {
    // The Ref also reads as null after its object was destroyed, so a lost layer is built again
    // here.
    if (!g_AdsRoot) g_AdsRoot = Layer(ADS_ORDER, "VLDesktopAds");
    return g_AdsRoot.Get();
}

GameObject* XDesktopOverlay::DialogLayer() {
    if (!g_DialogRoot) g_DialogRoot = Layer(DIALOG_ORDER, "VLDesktopDialogs");
    return g_DialogRoot.Get();
}

// Creates the ads layer if there is none yet, so asking for the canvas has that side effect.
eng::Canvas* XDesktopOverlay::AdsCanvas() {
    return AdsLayer()->GetTransform()->GetParent()->GetGameObject()->GetComponent<eng::Canvas>();
}

std::shared_ptr<eng::Sprite> XDesktopOverlay::RoundRect(const std::string& name, eng::Color fill, float radius,
                                                        eng::Color border, float borderWidth) {
    // Keyed by look as well: one name may be asked for in several colours.
    static std::map<std::string, std::shared_ptr<eng::Sprite>> made;
    const std::string key = fmt::format("{}/{}/{}/{}/{}/{}/{}/{}/{}/{}/{}", name, fill.r, fill.g, fill.b, fill.a,
                                        border.r, border.g, border.b, border.a, radius, borderWidth);
    // A new key inserts a null pointer, and the reference lets the sprite be filled in place.
    auto& s = made[key];
    if (!s) {
        s = eng::Sprite::MakeShape(name, eng::SpriteShape::RoundRect, {96, 96}, fill, radius, border, borderWidth);
        // The border slices must cover the whole rounded corner so that only straight parts
        // stretch. Radius 12 with border 3 gives 19 on each side, leaving 58 of the 96 to stretch.
        const float slice = radius + borderWidth + 4;
        s->slice = {slice, slice, slice, slice};
    }
    return s;
}

eng::Button* XDesktopOverlay::Button(GameObject* parent, const std::string& name, const std::string& caption,
                                     eng::Color fill, eng::Color dark, eng::Vec2 anchor, eng::Vec2 size,
                                     eng::Vec2 pos) {
    auto* go = XUIStyle::Node(parent, name, anchor, size, pos);
    // The dark colour serves twice, as the border of the face here and as the outline of the
    // caption below.
    auto* face = XUIStyle::AddImage(go, RoundRect("Desktop" + name, fill, 12, dark, 3));
    auto* button = go->AddComponent<eng::Button>();
    button->targetGraphic = face;
    go->AddComponent<XButtonAudio>();
    XUIStyle::AddLabel(go, caption, 30, eng::Color::White(), eng::TextAnchor::MiddleCenter, true, 2, dark);
    return button;
}
