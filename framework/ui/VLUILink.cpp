#include "framework/ui/VLUILink.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "framework/ui/VLUIBaseCtrl.h"
#include "framework/ui/VLUIMananger.h"

void VLUILink::Awake() {
    VLUIBaseCtrl* ctrl = VLUIMananger::SP()->GetUICtrl(m_UIID);
    if (!ctrl) {
        // The object stays an ordinary scene object; nothing drives it.
        eng::ErrorLog("VLUILink on '{}': no screen is registered under ui {}", GetGameObject()->GetName(), m_UIID);
        return;
    }
    ctrl->Link(GetGameObject());
}
