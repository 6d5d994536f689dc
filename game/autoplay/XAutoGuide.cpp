/*
 * Walks the tutorial by polling the guide screens at each look and answering them with simulated
 * taps. Step checks in a fixed order: highlight, dialog, input ban, then the quiet time after
 * them. Each of the first three refills s_Quiet, so the tutorial keeps its hold across a short gap
 * between two of its screens. The finders keep nothing between calls; they look the elements up in
 * the live UI each time.
 */
#include "game/autoplay/XAutoGuide.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "framework/director/VLDirector.h"
#include "framework/input/VLInputModule.h"
#include "framework/ui/VLUIBaseCtrl.h"
#include "framework/ui/VLUIBaseView.h"
#include "framework/ui/VLUICanvas.h"
#include "framework/ui/VLUIMananger.h"
#include "game/ui/XUIDefine.h"

namespace {
const char* const TAP_ANYWHERE = "点击任意处";

// Null at any missing link (manager, controller, view, object) and also when the object exists but
// is hidden.
eng::GameObject* ShownView(int32_t id) {
    if (!VLUIMananger::Exists()) return nullptr;
    VLUIBaseCtrl* ctrl = VLUIMananger::SP()->GetUICtrl(id);
    VLUIBaseView* view = ctrl ? ctrl->View() : nullptr;
    eng::GameObject* go = view ? view->GetGameObject() : nullptr;
    return go && eng::UITree::IsShown(go) ? go : nullptr;
}

// Passes a null root through as null, so the finders can nest it around ShownView without a test
// of their own.
eng::GameObject* Shown(eng::GameObject* root, const char* name) {
    eng::GameObject* go = root ? eng::UITree::FindDeep(root, name) : nullptr;
    return go && eng::UITree::IsShown(go) ? go : nullptr;
}

bool InputBanned() {
    VLDirector* director = VLDirector::SP();
    VLInputModule* input = director ? director->GetInputModule() : nullptr;
    return input && input->Ban();
}
} // namespace

void XAutoGuide::Reset() {
    s_Stats = Stats{0, 0, 0};
    s_Quiet = 0.0f;
}

eng::GameObject* XAutoGuide::Highlight() { return Shown(ShownView(XUIDefine::GuideMaskPanel), "Highlight"); }

eng::GameObject* XAutoGuide::DialogBackground() { return Shown(ShownView(XUIDefine::GuidePanel), "Background"); }

eng::GameObject* XAutoGuide::DialogArrow() { return Shown(ShownView(XUIDefine::GuidePanel), "Arrow"); }

eng::GameObject* XAutoGuide::TapAnywhereHint() {
    VLDirector* director = VLDirector::SP();
    VLUICanvas* canvas = director ? director->UICanvas() : nullptr;
    eng::GameObject* root = canvas ? canvas->GetGameObject() : nullptr;
    if (!root) return nullptr;
    for (eng::Text* text : root->GetComponentsInChildren<eng::Text>()) {
        // rfind with position 0 tests only the start of the text, so a hint with more words after
        // TAP_ANYWHERE still matches.
        if (text->GetText().rfind(TAP_ANYWHERE, 0) == 0 && eng::UITree::IsShown(text->GetGameObject()))
            return text->GetGameObject();
    }
    return nullptr;
}

bool XAutoGuide::Step(float elapsed, bool anyHint) {
    // While an earlier tap is still being played out the look counts as held, and s_Quiet does not
    // run down.
    if (!eng::InputSimulator::Idle()) return true;
    if (eng::GameObject* highlight = Highlight()) {
        s_Quiet = QUIET_AFTER;
        // The middle of the rectangle: what is drawn there (or what the highlight lets through).
        eng::InputSimulator::Tap(eng::UITree::ScreenPoint(highlight));
        ++s_Stats.highlightTaps;
        return true;
    }
    if (eng::GameObject* background = DialogBackground()) {
        s_Quiet = QUIET_AFTER;
        // Read to the end first: the arrow says the text is complete.
        if (DialogArrow()) {
            eng::InputSimulator::Tap(eng::UITree::ScreenPoint(background));
            ++s_Stats.dialogTaps;
        }
        return true;
    }
    if (InputBanned()) {
        s_Quiet = QUIET_AFTER;
        return true;
    }
    if (s_Quiet > 0.0f || anyHint) {
        // With looks 0.2 s apart, the 1 s of QUIET_AFTER holds the bot for about five looks. With
        // anyHint the count goes on below zero until a guide screen or an answered hint sets it
        // back.
        s_Quiet -= elapsed;
        // A screen the tutorial left up that says "tap anywhere" is answered as a player would.
        if (eng::GameObject* hint = TapAnywhereHint()) {
            eng::InputSimulator::Tap(eng::UITree::ScreenPoint(hint));
            ++s_Stats.hintTaps;
            s_Quiet = QUIET_AFTER;
            return true;
        }
        return s_Quiet > 0.0f;
    }
    return false;
}
