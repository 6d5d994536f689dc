// The toast layer (screen 50014): a full-screen view without graphics of its own, so it never
// takes a touch, under which toasts are built from the toast template. While toasts are up it
// keeps itself above the screens opened after it. Its template is registered under "ui/50014",
// the toast's under "ui/50014/Pop". View component; main thread only.
#pragma once

#include <string>

#include "framework/ui/VLUIBaseView.h"

class XAlertUI : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50014";
    static constexpr const char* POP_TEMPLATE = "ui/50014/Pop";

    // Registers both templates unless the game registered its own.
    static void RegisterTemplates();

    const std::string& PopTemplate() const { return m_PopTemplate; }
    void SetPopTemplate(std::string path) { m_PopTemplate = std::move(path); }

protected:
    void Awake() override { SetWantsUpdate(true); }
    void LateUpdate(float dt) override;

private:
    std::string m_PopTemplate = POP_TEMPLATE;
};
