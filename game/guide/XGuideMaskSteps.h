// The highlight steps over screen elements. XGuideMask bans input, waits (a per-frame check)
// until the row's screen is shown and its element exists, highlights it and lifts the ban; a tap
// on the highlight presses the element and ends the step. Its subclasses change what the
// highlight does (updateMask). XGuideMaskPenetrate highlights at once and lets taps through.
// Owned by their guide item; main thread only.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/guide/XGuideStep.h"

namespace eng {
class GameObject;
}
class VLUIBaseCtrl;
struct XGuideMaskPaneVo;

class XGuideMask : public XGuideStep {
public:
    // How long a shown screen may lack the row's element before the table is blamed (and the
    // player is given the game back).
    static constexpr float MISSING_ELEMENT_SECONDS = 10.0f;

    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XGuideMask>(); }
    void Execute() override;
    void onDestroy() override;
    eng::GameObject* Element() const { return m_Go.Get(); }

protected:
    // Builds and shows the highlight once the element is there. The base presses the element.
    virtual void updateMask();
    std::shared_ptr<XGuideMaskPaneVo> request() const;
    void check(float dlt);

    VLUIBaseCtrl* m_Ctrl = nullptr;
    eng::Ref<eng::GameObject> m_Go;
    bool m_Ban = false;
    bool m_Checking = false;
    float m_Missing = 0.0f;
};

class XGuideMaskB : public XGuideMask {
public:
    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XGuideMaskB>(); }

protected:
    void updateMask() override;
};

class XGuideMaskPenetrate : public XGuideStep {
public:
    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XGuideMaskPenetrate>(); }
    void Execute() override;
    void onDestroy() override;

private:
    eng::Ref<eng::GameObject> m_Go;
};
