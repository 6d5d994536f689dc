/*
 * Gives a button a help text id and makes its click open the help panel with that id. CreateButton
 * builds a round button and passes it to Attach, which adds the component, stores the id and binds
 * the click.
 */
#include "game/ui/small/XHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/event/VLEventManager.h"
#include "framework/ui/VLUIEvent.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/main/XUIStyle.h"

XHelper* XHelper::Attach(eng::Button* button, int32_t helpID) {
    auto* helper = button->GetGameObject()->AddComponent<XHelper>();
    helper->m_ID = helpID;
    // The id is read from the component at click time, so changing m_ID later redirects the
    // button.
    button->AddListener([ref = eng::Ref<XHelper>(helper)] {
        if (ref) ref->OpenHelperPanel();
    });
    return helper;
}

XHelper* XHelper::CreateButton(eng::GameObject* parent, int32_t helpID, float x, float y, float size) {
    eng::Button* button = XUIStyle::RoundButton(parent, "HelpBtn", "", "", {0, 1}, {x, y}, size);
    // The question mark scales with the button, 33.6 for the default size of 56, and ignores taps
    // so that the button gets them.
    XUIStyle::AddLabel(button->GetGameObject(), "?", size * 0.6f, XUIStyle::PANEL_BORDER, eng::TextAnchor::MiddleCenter,
                       true)
        ->raycastTarget = false;
    return Attach(button, helpID);
}

void XHelper::OpenHelperPanel() {
    VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIShow, VLArgs::Of(XUIDefine::HelperPanel, m_ID));
}
