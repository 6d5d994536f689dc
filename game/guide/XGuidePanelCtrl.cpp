/*
 * Plays guide rows as typed-out dialog. A row arrives either with the show request or through the
 * dialog event, and both ways end in showRow(), which resets the state and starts a typing tween.
 * Its completion runs typed(), which shows the arrow and then advances an auto row at once or arms
 * the background tap. m_IsClick is the gate for that tap: it is true only between the end of a
 * manual row's text and the tap that uses it up.
 */
#include "game/guide/XGuidePanelCtrl.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/config/XGuideVo.h"
#include "game/config/XGuideVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/guide/XGuideManager.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"

namespace {
// The guide's first words to a new player, typed out.
const bool s_Tour = XScreenTour::Register(
    XUIDefine::GuidePanel, "guide-dialog",
    [] {
        if (const XGuideVo* row = XGuideVoCfgMgr::SP()->GetConfig(1, 2)) XScreenTour::Show(XUIDefine::GuidePanel, row);
    },
    {}, 2.5f);
} // namespace

XGuidePanelCtrl::XGuidePanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) { XGuidePanel::RegisterTemplate(); }

XGuidePanelCtrl::~XGuidePanelCtrl() {
    // The tween's completion callback captures this controller, so it must not fire after
    // destruction.
    if (m_Typing) m_Typing->Kill();
    if (m_Listening && XEventManager::IsInitialised())
        XEventManager::RemoveEvent(XEventManager::XEventHandler(this, &XGuidePanelCtrl::OnDialogTxt),
                                   XEvent::GuideDialog_Txt);
}

eng::Vec3 XGuidePanelCtrl::GoldPosition() const {
    XGuidePanel* view = GetView();
    return view ? view->GoldPosition() : eng::Vec3{};
}

// typed() drops the tween when the text completes, so a null tween means nothing is being typed.
bool XGuidePanelCtrl::IsTyping() const { return m_Typing && m_Typing->IsPlaying(); }

void XGuidePanelCtrl::created() {
    // Kept for the rest of the program; it only acts while the view exists.
    if (!m_Listening) {
        // The view can be created more than once while the handler stays registered; the flag
        // prevents a second subscription, which would handle each row twice.
        XEventManager::AddEvent(XEventManager::XEventHandler(this, &XGuidePanelCtrl::OnDialogTxt),
                                XEvent::GuideDialog_Txt);
        m_Listening = true;
    }
    // The button belongs to the view, so unlike the event handler this listener is added again for
    // each new view.
    if (eng::Button* bg = GetView()->Background())
        m_BackgroundListener = bg->AddListener([this] { clickBackground(); });
}

void XGuidePanelCtrl::destoryed() {
    // Typing ends with the view, and the row and tap gate are cleared so that nothing left over
    // can advance a group.
    if (m_Typing) m_Typing->Kill();
    m_Typing.reset();
    m_GuideVo = nullptr;
    m_IsClick = false;
    if (XGuidePanel* view = GetView(); view && view->Background()) view->Background()->RemoveAllListeners();
}

void XGuidePanelCtrl::showed() {
    const VLArgs* data = UserData();
    const XGuideVo* row = data && data->IsObject(0) ? data->GetPtr<XGuideVo>(0) : nullptr;
    showRow(row);
}

void XGuidePanelCtrl::OnDialogTxt(const VLArgs& args) {
    // An event without a row object is ignored, and the text on screen stays as it is.
    if (args.Empty() || !args.IsObject(0)) return;
    const XGuideVo* row = args.GetPtr<XGuideVo>(0);
    if (!IsShow() || !GetView()) {
        // A group resumed after a restart at a text row: the dialog it talks through is not
        // open yet, and the row must still be read (and tapped) for the group to go on.
        VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIShow, VLArgs::Of(m_uivo.UIID, row));
        // The show request carries the row, which showed() reads from the user data; showing it
        // here as well would start the typing twice.
        return;
    }
    showRow(row);
}

void XGuidePanelCtrl::showRow(const XGuideVo* row) {
    XGuidePanel* view = GetView();
    if (!view) return;
    m_GuideVo = row;
    m_IsClick = false;
    view->ShowArrow(false);
    eng::Text* text = view->ContentTxt();
    // A new row may arrive while the last one is still typing. The old tween has to stop before
    // the text is cleared, or it would write its own text over the new one.
    if (m_Typing) m_Typing->Kill();
    m_Typing.reset();
    if (text) text->SetText("");
    // A show without a row leaves an empty dialog with no arrow, on which taps do nothing.
    if (!row) return;
    const std::string& content = row->Content();
    // Time grows with length, so the pace is the same for each row: at a Speed of 0.1, a text
    // counted as 20 characters takes 2 seconds.
    const float duration = view->Speed() * static_cast<float>(eng::TypewriterTween::CountVisible(content));
    // The setter holds a checked reference and not the raw pointer, so an update after the text
    // object is destroyed does nothing.
    eng::Ref<eng::Text> ref(text);
    m_Typing = eng::Tweens::Text(
        [ref](const std::string& s) {
            if (ref) ref->SetText(s);
        },
        content, duration, view->GetGameObject());
    // Linear easing keeps the characters coming at an even pace.
    m_Typing->SetEase(eng::Ease::Linear);
    m_Typing->OnComplete([this] { typed(); });
}

void XGuidePanelCtrl::typed() {
    m_Typing.reset();
    XGuidePanel* view = GetView();
    if (!view || !m_GuideVo) return;
    view->ShowArrow(true);
    m_IsClick = !m_GuideVo->IsAuto();
    // For an auto row m_IsClick stays false, so a tap cannot advance the group a second time. This
    // call comes last because the next row may be shown from within it, replacing m_GuideVo.
    if (m_GuideVo->IsAuto() && XGuideManager::Exists()) XGuideManager::SP()->NextGuideStep(m_GuideVo->Group());
}

void XGuidePanelCtrl::clickBackground() {
    if (!m_IsClick || !m_GuideVo) return;
    // One advance per row: the next row's text clears it again.
    m_IsClick = false;
    if (XGuideManager::Exists()) XGuideManager::SP()->NextGuideStep(m_GuideVo->Group());
}
