// The desktop platform's own layer over the game: one screen-space canvas above every screen
// (kept across scene loads), with a layer for ads and one above it for dialogs, as a phone
// draws a plug-in's views over the app. Built on first use; main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"

namespace eng {
class Button;
class Canvas;
class GameObject;
struct Sprite;
} // namespace eng

class XDesktopOverlay {
public:
    // Above the UI canvas and its screens.
    static constexpr int ADS_ORDER = 900;
    static constexpr int DIALOG_ORDER = 950;

    static eng::GameObject* AdsLayer();
    static eng::GameObject* DialogLayer();
    static eng::Canvas* AdsCanvas();

    // Shapes of the platform's views that the game's house style has no builder for.
    static std::shared_ptr<eng::Sprite> RoundRect(const std::string& name, eng::Color fill, float radius,
                                                  eng::Color border, float borderWidth);
    // A wide button in a given colour, with its caption (clicks with the button sound).
    static eng::Button* Button(eng::GameObject* parent, const std::string& name, const std::string& caption,
                               eng::Color fill, eng::Color dark, eng::Vec2 anchor, eng::Vec2 size, eng::Vec2 pos);

private:
    static eng::GameObject* Layer(int order, const char* name);
};
