/*
 * Connects the settings buttons to the player's mute flag and the window's fullscreen state. Each
 * press changes the state first and then redraws from it, through the same update methods that
 * showed uses, so the panel keeps no copy of either setting.
 */
#include "game/ui/small/XSetupPanelCtrl.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"

#include <string>

#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/GameSettings.h"

#include "game/userdata/XMainDataMgr.h"

namespace {
// Registration happens during static initialisation; the screen opens only when the tour calls the
// function passed here.
const bool s_Tour =
    XScreenTour::Register(XUIDefine::SetupPanel, "settings", [] { XScreenTour::Show(XUIDefine::SetupPanel); });
} // namespace

XSetupPanelCtrl::XSetupPanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) { XSetupPanel::RegisterTemplate(); }

void XSetupPanelCtrl::created() {
    XSetupPanel* view = GetView();
    view->m_OpenSoundBtn->AddListener([this] { SwitchSound(); });
    view->m_CloseSoundBtn->AddListener([this] { SwitchSound(); });
    view->m_FullscreenBtn->AddListener([this] {
        eng::Platform::SetFullscreen(!eng::Platform::IsFullscreen());
        UpdateFullscreen();
    });
    view->m_VersionTxt->SetText(std::string("版本 ") + MS_VERSION);
    view->m_DataDirTxt->SetText(GameSettings::DataDir());
}

void XSetupPanelCtrl::showed() {
    // Both settings are read again on each show, as they may have changed while the panel was
    // hidden.
    UpdateSound();
    UpdateFullscreen();
}

void XSetupPanelCtrl::SwitchSound() {
    XMainUD* ud = XMainDataMgr::MainUD();
    if (!ud) return;
    // Sound() is true while the game is muted, so the negated value passed here is the new mute
    // state.
    XMainDataMgr::SP()->SoundMute(!ud->Sound());
    UpdateSound();
}

void XSetupPanelCtrl::UpdateSound() {
    XSetupPanel* view = GetView();
    XMainUD* ud = XMainDataMgr::MainUD();
    if (!view || !ud) return;
    // Muted shows the button that turns the sound on, otherwise the one that turns it off. Without
    // player data both stay as they were.
    view->m_OpenSoundBtn->GetGameObject()->SetActive(ud->Sound());
    view->m_CloseSoundBtn->GetGameObject()->SetActive(!ud->Sound());
}

void XSetupPanelCtrl::UpdateFullscreen() {
    // The caption names what a press will do, not the current state: in fullscreen it offers to
    // turn it off.
    if (XSetupPanel* view = GetView()) view->m_FullscreenTxt->SetText(eng::Platform::IsFullscreen() ? "关闭" : "开启");
}
