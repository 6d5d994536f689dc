// The dialog steps: open the dialog screen with a row, send it a new row while open, the same
// and close it afterwards, or close it at once. The dialog screen advances the group when the
// player has read the text (or by itself for auto rows). Owned by their guide item; main thread.
#pragma once

#include <memory>

#include "game/guide/XGuideStep.h"

class XDialogOpen : public XGuideStep {
public:
    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XDialogOpen>(); }
    void Execute() override;
};

class XDialogTxt : public XGuideStep {
public:
    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XDialogTxt>(); }
    void Execute() override;
};

class XDialogClose : public XDialogTxt {
public:
    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XDialogClose>(); }
    void onDestroy() override;
};

class XDialogImClose : public XGuideStep {
public:
    static std::unique_ptr<XGuideStep> Create() { return std::make_unique<XDialogImClose>(); }
    void Execute() override;
};
