// The research steps over the book research screen (50025): highlights that let the tap through
// to a teacher cell or a material cell and end on that cell's click event, the free speed-up,
// and taking the result with the screen's guide flag set. Built on XGuideMask's wait for the
// screen. Owned by their guide item; main thread only.
#pragma once

#include <memory>

#include "framework/core/VLArgs.h"
#include "game/guide/XGuideMaskSteps.h"

class XBookStepA : public XGuideMask {
public:
    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XBookStepA>(); }
    void Execute() override;
    void onDestroy() override;

protected:
    void updateMask() override;
    void onItemClick(const VLArgs& args);
    // The cell click the step waits for.
    virtual bool isMaterialStep() const { return false; }
    bool m_Listening = false;
};

class XBookStepB : public XBookStepA {
public:
    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XBookStepB>(); }

protected:
    void updateMask() override;
    bool isMaterialStep() const override { return true; }
};

class XBookStepC : public XGuideMask {
public:
    static constexpr int32_t GUIDE_DESK = 20101;
    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XBookStepC>(); }

protected:
    void updateMask() override;
};

class XBookStepD : public XGuideMask {
public:
    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XBookStepD>(); }
    void onDestroy() override;

protected:
    void updateMask() override;
};
