/*
 * Builds a full-screen root with the house panel on it and hands back pointers to the parts.
 * Closing goes through whatever view sits on the root at the moment the control is pressed.
 */
#include "game/ui/info/XInfoFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ui/VLUIBaseView.h"
#include "game/ui/main/XUIStyle.h"

XInfoFrame XInfoFrame::Build(eng::GameObject* parent, const std::string& name, const std::string& title,
                             eng::Vec2 size) {
    XInfoFrame f;
    f.root = XUIStyle::Fill(parent, name);
    // The handler holds a checked reference rather than a raw pointer, so a press after the root
    // is destroyed finds null and does nothing.
    eng::Ref<eng::GameObject> root(f.root);
    // The view component is added by the caller after the frame exists.
    XUIStylePanel::Frame frame = XUIStylePanel::PanelFrame(
        f.root, title, size.y,
        [root] {
            if (auto* view = root ? root->GetComponent<VLUIBaseView>() : nullptr) view->CloseView();
        },
        size.x);
    f.panel = frame.panel;
    f.closeBtn = frame.closeBtn;
    f.backdrop = frame.backdrop ? frame.backdrop->GetComponent<eng::Button>() : nullptr;
    return f;
}

void XInfoFrame::SetPressable(const XUIStylePanel::ActionButton& button, bool on, const std::string& why,
                              const std::string& cost) {
    // The state is set before the cost, which then takes back the line that why filled; with an
    // empty cost nothing is written there.
    XUIStylePanel::SetDisabled(button, !on, why);
    if (on && !cost.empty()) XUIStylePanel::SetCost(button, cost);
}
