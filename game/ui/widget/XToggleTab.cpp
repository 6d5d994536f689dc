#include "game/ui/widget/XToggleTab.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Toggle.h"

eng::Toggle* XToggleTab::GetToggle() const {
    if (!m_Toggle) m_Toggle = GetComponent<eng::Toggle>();
    return m_Toggle.Get();
}

void XToggleTab::Init(int32_t index, Action action) {
    m_Index = index;
    m_Action = std::move(action);
    eng::Toggle* toggle = GetToggle();
    if (!toggle) {
        eng::ErrorLog("tab '{}' has no toggle", GetGameObject()->GetName());
        return;
    }
    // A second Init re-aims the one listener instead of adding another.
    if (m_Listening) return;
    m_Listening = true;
    // Through a checked reference: the tab may be removed while its toggle stays.
    eng::Ref<XToggleTab> self = this;
    toggle->AddListener([self](bool on) {
        if (XToggleTab* tab = self.Get()) tab->OnValueChanged(on);
    });
}

void XToggleTab::OnValueChanged(bool on) {
    if (on && m_Action) m_Action(m_Index);
}

bool XToggleTab::IsOn() const {
    eng::Toggle* toggle = GetToggle();
    return toggle && toggle->IsOn();
}

void XToggleTab::SetIsOn(bool on) {
    if (eng::Toggle* toggle = GetToggle()) toggle->SetIsOn(on);
}
