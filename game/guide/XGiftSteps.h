// The steps that hand the player the tutorial's gifts through the guide commands (materials,
// certificates) or prepare the first research, and go on at once. Owned by their guide item;
// main thread only.
#pragma once

#include <memory>

#include "game/guide/XGuideStep.h"

class XGiveItem : public XGuideStep {
public:
    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XGiveItem>(); }
    void Execute() override;
};

class XGiveCertificate : public XGuideStep {
public:
    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XGiveCertificate>(); }
    void Execute() override;
};

class XBookCondition : public XGuideStep {
public:
    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XBookCondition>(); }
    void Execute() override;
};
