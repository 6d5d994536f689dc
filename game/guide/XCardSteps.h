// The recruitment steps: the tutorial's fixed first draw from the recruitment screen (50011),
// waiting for the card-draw screen (50012) to offer its buttons, pointing at the redraw button,
// confirming through the guide command, and waiting until the card-draw screen goes away.
// Owned by their guide item; main thread only.
#pragma once

#include <memory>
#include <string>

#include "framework/core/VLArgs.h"
#include "game/guide/XGuideMaskSteps.h"

class XCardStepA : public XGuideMask {
public:
    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XCardStepA>(); }

protected:
    void updateMask() override;
};

class XCardStepB : public XGuideStep {
public:
    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XCardStepB>(); }
    void Execute() override;
    void onDestroy() override;

private:
    void check(float dlt);
    bool m_Ban = false;
};

class XCardStepC : public XGuideMask {
public:
    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XCardStepC>(); }

protected:
    void updateMask() override;
};

class XCardStepD : public XGuideMask {
public:
    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XCardStepD>(); }

protected:
    void updateMask() override;
};

class XCardStepE : public XGuideStep {
public:
    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XCardStepE>(); }
    void Execute() override;
    void onDestroy() override;

private:
    void onScreenGone(const std::string& tag, const VLArgs& args);
};
