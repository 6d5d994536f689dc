// The room steps: highlights over desks that open their panel, the furniture panel's buy button,
// and waiting for the camera to finish moving to the other room. Positions come from the room's
// furniture anchors (world units). Owned by their guide item; main thread only.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "framework/core/VLArgs.h"
#include "game/guide/XGuideStep.h"

namespace eng {
class Button;
class GameObject;
} // namespace eng
class VLUIBaseCtrl;

class XDeskStep : public XGuideStep {
public:
    static constexpr int32_t DESK = 10101;
    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XDeskStep>(); }
    void Execute() override;
};

class XOfficeDeskStep : public XGuideStep {
public:
    static constexpr int32_t DESK = 20101;
    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XOfficeDeskStep>(); }
    void Execute() override;
};

class XFurnitureStep : public XGuideStep {
public:
    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XFurnitureStep>(); }
    void Execute() override;
    void onDestroy() override;
    eng::Button* HighlightedButton() const { return m_Btn.Get(); }

private:
    void check(float dlt);
    VLUIBaseCtrl* m_Ctrl = nullptr;
    eng::Ref<eng::Button> m_Btn;
    bool m_Ban = false;
    int m_ShownFrames = 0;
};

class XRoomChange : public XGuideStep {
public:
    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XRoomChange>(); }
    void Execute() override;
    void onDestroy() override;

private:
    void onChangeEnd(const VLArgs& args);
    bool m_Ban = false;
    bool m_Listening = false;
};
