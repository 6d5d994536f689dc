// The controller of the main HUD (screen 50001): writes gold and prestige as money text when
// their CB_ results arrive (never by reading the record later), swaps the school badge, opens
// the other screens, hides part of the HUD for renovation and pans the camera between the two
// halves of the room. Registered once by XUIDefine and owned by VLUIMananger; main thread only.
#pragma once

#include <cstdint>

#include "framework/ui/VLUICtrlTemplate.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/main/XGameUI.h"

class XGameUICtrl : public VLUICtrlTemplate<XGameUI> {
public:
    // What a button of a screen that is not built yet shows instead of opening it.
    static constexpr const char* COMING_SOON = XUIDefine::COMING_SOON;
    static constexpr int32_t LAST_SCENE = 1; // the room has two halves, 0 and 1

    explicit XGameUICtrl(const VLUIVo& vo);
    ~XGameUICtrl() override;

    int32_t Scene() const { return m_Scene; }
    // Opens the screen through "VLUIShow", or shows the coming-soon toast when the screen has no
    // controller.
    static void OpenScreen(int32_t uiid);

protected:
    void created() override;

private:
    void OnGold(const VLArgs& args);
    void OnPrestige(const VLArgs& args);
    void OnSchoolLevel(const VLArgs& args);
    void OnExiteRenovate(const VLArgs& args);
    void ClickRenovation();
    void ChangeScene(int32_t delta);
    void SceneUpdate();

    int32_t m_Scene = 0;
};
