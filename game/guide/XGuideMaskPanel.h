// The view of the mask screen (UI 50021): the screen darkened but visible around one highlighted
// rectangle with a soft pulsing frame and a pointing hand, a tip box beside it (never over it),
// and a full-screen tap area used when a tap anywhere counts. Built by the template "ui/50021";
// the controller owns its object. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "framework/ui/VLUIBaseView.h"

namespace eng {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace eng
class XGuideImage;

class XGuideMaskPanel : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50021";
    static constexpr float TIP_GAP = 30.0f;
    static constexpr float TIP_WIDTH_MAX = 520.0f;

    static void RegisterTemplate();
    static eng::GameObject* Build(eng::GameObject* parent);

    void FullTouch(bool on);
    void UpdateMaskRaycast(bool on);
    // The highlight's centre at a world position (through the main camera), its size in canvas units.
    void UpdateHighlight(eng::Vec2 worldPos, eng::Vec2 size);
    // The same from a rectangle already in canvas units.
    void UpdateHighlightCanvas(eng::Rect canvasRect);
    // Sets the tip and places its box one frame later (the text is measured then).
    void UpdateContentTxt(const std::string& text);
    // What a tap on the highlight (or anywhere, with the full-screen area) runs.
    void ClickHighlight();
    void SetOnClick(std::function<void()> onClick) { onClick_ = std::move(onClick); }

    // Where the highlight sits, in canvas units (origin bottom left).
    eng::Rect HighlightRect() const;
    XGuideImage* GuideImage() const { return m_GuideImage; }
    eng::Image* MaskImage() const { return m_MaskImage; }
    eng::GameObject* Mask() const { return m_Mask; }
    eng::GameObject* TipBox() const { return m_TipBox; }
    eng::GameObject* Touch() const { return m_Touch; }
    eng::Text* ContentTxt() const { return m_ContentTxt; }
    // Places the tip box now (what the one-frame routine does); exposed for tests.
    void PlaceTipBox();

    // The frame's pulse and the hand's nudge, started again after the highlight moved.
    void StartMotion();

    void Show() override;
    void Hide() override;

protected:
    void OnViewDestroy() override;

private:
    void stopMotion();

    XGuideImage* m_GuideImage = nullptr;
    eng::Image* m_MaskImage = nullptr;
    eng::GameObject* m_Mask = nullptr;
    eng::GameObject* m_Frame = nullptr;
    eng::GameObject* m_Hand = nullptr;
    eng::Image* m_HandImage = nullptr;
    eng::GameObject* m_TipBox = nullptr;
    eng::GameObject* m_Touch = nullptr;
    eng::Text* m_ContentTxt = nullptr;
    std::function<void()> onClick_;
    eng::TweenPtr m_Pulse;
    eng::TweenPtr m_Bob;
    int m_PlaceRequest = 0;
};
