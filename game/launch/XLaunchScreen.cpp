/*
 * Draws the start-up picture once and then changes only two things on it: the text line and the
 * width of the bar's fill. Build creates the objects and keeps references to those two; SetStep
 * turns a step into a text and a share of the bar and writes both. The references are file-wide,
 * so they follow the screen built last, and SetStep and Line test them before use because the
 * scene may already have taken the objects away.
 */
#include "game/launch/XLaunchScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/director/VLDirector.h"
#include "game/ui/main/XUIStyle.h"

namespace {
// Under every screen: the network-error panel opens above it.
constexpr int LAUNCH_ORDER = -100;
// The fill is kept 6 units smaller than the bar in both directions, so a full bar is 394 wide and
// 14 high.
constexpr float BAR_W = 400.0f;
constexpr float BAR_H = 20.0f;

// An engine reference and not a raw pointer, because the scene owns the label and can end it while
// start-up still reports steps.
eng::Ref<eng::Text> g_Line;

// A flat coloured area without a sprite. It is no raycast target, so it does not catch input.
eng::Image* Plain(eng::GameObject* go, eng::Color color) {
    eng::Image* image = XUIStyle::AddImage(go, nullptr, eng::ImageType::Simple);
    image->color = color;
    image->raycastTarget = false;
    return image;
}
eng::Ref<eng::GameObject> g_Fill;

const char* StepText(XLaunchScreen::Step step) {
    switch (step) {
    case XLaunchScreen::Step::Tables:
        return "正在翻开课程表……";
    case XLaunchScreen::Step::Assets:
        return "正在摆好课桌椅……";
    case XLaunchScreen::Step::Time:
        return "正在向时间服务对表……";
    case XLaunchScreen::Step::Done:
        return "上课啦！";
    }
    // Reached only with a value outside the enum. The switch has no default, so a compiler can
    // warn when a new step has no case; StepShare follows the same pattern.
    return "";
}

// Fixed fractions, not measured progress. They rise in the order of the enum, so the bar never
// shrinks as long as the steps are reported in that order.
float StepShare(XLaunchScreen::Step step) {
    switch (step) {
    case XLaunchScreen::Step::Tables:
        return 0.15f;
    case XLaunchScreen::Step::Assets:
        return 0.45f;
    case XLaunchScreen::Step::Time:
        return 0.75f;
    case XLaunchScreen::Step::Done:
        return 1.0f;
    }
    return 0.0f;
}
} // namespace

void XLaunchScreen::Build() {
    auto* go = eng::GameObject::Create("LaunchScreen");
    go->SetLayer(eng::Layers::UI);
    eng::EnsureRect(go);
    auto* canvas = go->AddComponent<eng::Canvas>();
    canvas->sortingOrder = LAUNCH_ORDER;
    // Without a director the canvas keeps its own default scaling.
    if (VLDirector* d = VLDirector::SP()) {
        canvas->referenceResolution = d->EngineConfig().ReferenceResolution();
        canvas->matchWidthOrHeight = d->MatchWidthOrHeight();
    }
    auto* root = XUIStyle::Fill(go, "Root");
    // The wall and the floor of the classroom the player is about to enter.
    Plain(root, eng::Color::Hex(0xF3E6C8));
    auto* floor = XUIStyle::Node(root, "Floor", {0.5f, 0.0f}, {0, 380});
    auto* floorRect = floor->GetComponent<eng::RectTransform>();
    // The anchors span the parent's full width, so the width of 0 given above means "as wide as
    // the parent". With the pivot on the bottom edge, the 380 units of height rise from the bottom
    // of the screen.
    floorRect->anchorMin = {0, 0};
    floorRect->anchorMax = {1, 0};
    floorRect->pivot = {0.5f, 0.0f};
    Plain(floor, eng::Color::Hex(0xC89B6D));

    XUIStyle::AddIcon(root, "🏫", 200, {0.5f, 0.5f}, {0, 250});
    XUIStyle::AddIcon(root, "👾", 110, {0.5f, 0.5f}, {-170, 140});
    XUIStyle::AddIcon(root, "🐙", 110, {0.5f, 0.5f}, {170, 140});
    auto* title = XUIStyle::Node(root, "Title", {0.5f, 0.5f}, {600, 110}, {0, 20});
    XUIStyle::AddLabel(title, "怪物学校", 84, XUIStyle::TITLE, eng::TextAnchor::MiddleCenter, true, 4.0f,
                       eng::Color::Hex(0x7A4E2D));
    auto* sub = XUIStyle::Node(root, "Subtitle", {0.5f, 0.5f}, {600, 50}, {0, -60});
    XUIStyle::AddLabel(sub, "Monster School", 30, XUIStyle::BODY);

    auto* bar = XUIStyle::Node(root, "Bar", {0.5f, 0.0f}, {BAR_W, BAR_H}, {0, 230});
    XUIStyle::AddImage(bar, XUIStyle::PillSprite());
    // Starts with no width, 3 units in from the bar's left end; SetStep gives it its length.
    auto* fill = XUIStyle::Node(bar, "Fill", {0.0f, 0.5f}, {0, BAR_H - 6}, {3, 0});
    Plain(fill, XUIStyle::PRIMARY);
    auto* line = XUIStyle::Node(root, "Line", {0.5f, 0.0f}, {600, 44}, {0, 180});
    g_Line = XUIStyle::AddLabel(line, "", 26, eng::Color::White(), eng::TextAnchor::MiddleCenter, true, 2.0f,
                                eng::Color::Hex(0x5A3A00));
    g_Fill = fill;
    // Has to follow both assignments, because SetStep silently skips a reference that is not set.
    SetStep(Step::Tables);
}

void XLaunchScreen::SetStep(Step step) {
    if (eng::Text* t = g_Line.Get()) t->SetText(StepText(step));
    // The share applies to the 394 usable units: Assets gives 394 * 0.45 = 177.3 and Done the full
    // 394.
    if (eng::GameObject* f = g_Fill.Get())
        f->GetComponent<eng::RectTransform>()->sizeDelta = {(BAR_W - 6) * StepShare(step), BAR_H - 6};
}

std::string XLaunchScreen::Line() { return g_Line ? g_Line->GetText() : std::string(); }
