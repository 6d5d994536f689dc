// The view of the recruitment panel (50011): the certificates the player holds with a way to the
// certificate shop, and the single and five-card draws with their certificate price. A tap on the
// backdrop or the close button closes it. Built by the template "ui/50011"; the controller owns
// its object. Main thread only.
#pragma once

#include "framework/ui/VLUIBaseView.h"
#include "game/ui/main/XUIStylePanel.h"

namespace eng {
class Button;
class GameObject;
class Text;
} // namespace eng

class XRecruitmentPanel : public VLUIBaseView {
public:
    static constexpr const char* TEMPLATE = "ui/50011";
    static constexpr int32_t GUIDE_SINGLE = 1101; // guide element id of the single draw
    static constexpr const char* TITLE = "招聘老师";
    static constexpr const char* SINGLE = "招聘1次";
    static constexpr const char* FIVE = "招聘5次";
    static constexpr const char* CERTIFICATE = "获取证书";

    static void RegisterTemplate();

    eng::Button* SingleBtn() const { return m_SingleBtn; }
    eng::Button* CertificateBtn() const { return m_CertificateBtn; }
    eng::Button* FiveBtn() const { return m_FiveBtn; }
    eng::Button* CloseBtn() const { return m_CloseBtn; }
    eng::GameObject* Backdrop() const { return m_Backdrop; }
    eng::Text* CountTxt() const { return m_CountTxt; }
    const XUIStylePanel::ActionButton& SingleAction() const { return m_Single; }
    const XUIStylePanel::ActionButton& FiveAction() const { return m_Five; }

    void Show() override;

private:
    static eng::GameObject* Build(eng::GameObject* parent);

    eng::Button* m_SingleBtn = nullptr;
    eng::Button* m_CertificateBtn = nullptr;
    eng::Button* m_FiveBtn = nullptr;
    eng::Button* m_CloseBtn = nullptr;
    eng::GameObject* m_Backdrop = nullptr;
    eng::GameObject* m_Panel = nullptr;
    eng::Text* m_CountTxt = nullptr;
    XUIStylePanel::ActionButton m_Single;
    XUIStylePanel::ActionButton m_Five;
};
