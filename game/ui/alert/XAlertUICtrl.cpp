/*
 * Turns toast events into short-lived toasts on the toast layer. An event's text goes to Pop,
 * which builds a toast from the view's template, pushes the older ones up a row, and starts one
 * sequence that fades it in, holds it, fades it out and destroys it. The live list remembers each
 * toast's base position and row, so repeated pushes stay aligned. Toasts are held through
 * references that turn null on destruction, since several paths can end one.
 */
#include "game/ui/alert/XAlertUICtrl.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/VLUIMananger.h"
#include "game/event/XEventManager.h"
#include "game/ui/alert/XAlertPop.h"

namespace {
// Two toasts stacked, as after two refused taps.
const bool s_Tour = XScreenTour::Register(
    XUIDefine::AlertUI, "toasts",
    [] {
        // The second event pushes the first toast to row 1, so the picture shows both.
        XEventManager::SendEvent(XEvent::AlertPop, VLArgs::Of(std::string("金币不足")));
        XEventManager::SendEvent(XEvent::AlertPop, VLArgs::Of(std::string("今天的外派次数已用完")));
    },
    [] {}, 0.5f);
} // namespace

XAlertUICtrl::XAlertUICtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) {
    // The screen brings its templates along, so registering the controller is all it takes.
    XAlertUI::RegisterTemplates();
}

// The subscribed handler points at this object, so it must be off the bus before the object goes,
// even if destoryed never ran.
XAlertUICtrl::~XAlertUICtrl() { Unsubscribe(); }

void XAlertUICtrl::created() {
    if (!XEventManager::IsInitialised()) {
        eng::ErrorLog("toast layer: the game event bus is not initialised; no toasts");
        return;
    }
    XEventManager::AddEvent(XEventManager::XEventHandler(this, &XAlertUICtrl::OnAlertPop), XEvent::AlertPop);
}

// A toast asked for while the layer is gone would have nowhere to go.
void XAlertUICtrl::destoryed() { Unsubscribe(); }

// Builds the handler again from the same object and method to name the one to remove. Does nothing
// when the bus is not initialised, as at shutdown.
void XAlertUICtrl::Unsubscribe() {
    if (XEventManager::IsInitialised())
        XEventManager::RemoveEvent(XEventManager::XEventHandler(this, &XAlertUICtrl::OnAlertPop), XEvent::AlertPop);
}

void XAlertUICtrl::OnAlertPop(const VLArgs& args) { Pop(args.GetString(0)); }

void XAlertUICtrl::Clear() {
    for (Live& l : m_Live)
        if (eng::GameObject* toast = l.toast.Get()) eng::Destroy(toast);
    m_Live.clear();
}

// Every toast still showing moves up one row; one pushed past the top fades out at once.
void XAlertUICtrl::PushUp() {
    // Drops toasts that have ended by themselves, so the pointers used below are not null.
    std::erase_if(m_Live, [](const Live& l) { return !l.toast; });
    for (Live& l : m_Live) {
        eng::GameObject* toast = l.toast.Get();
        ++l.row;
        // A move still running from the previous push would compete with the new one for the
        // position.
        if (l.shift) l.shift->Kill();
        // The target comes from the base position and not the current one, so a toast pushed in
        // mid-move still lands exactly on its row: row 2 is two steps above the base.
        l.shift = eng::Tweens::LocalMove(toast->GetTransform(), l.base + eng::Vec3{0.0f, STACK_STEP * l.row, 0.0f},
                                         SHIFT_SECONDS);
        if (l.row >= MAX_STACK) {
            auto* pop = toast->GetComponent<XAlertPop>();
            eng::Ref<eng::CanvasGroup> group = pop ? pop->GetCanvasGroup() : nullptr;
            eng::Ref<eng::GameObject> self = l.toast;
            eng::Tweens::Float([group] { return group ? group->alpha : 0.0f; },
                               [group](const float& a) {
                                   if (group) group->alpha = a;
                               },
                               0.0f, SHIFT_SECONDS, toast)
                ->OnComplete([self] {
                    // The toast's own sequence may have destroyed it already; the reference then
                    // gives null and nothing happens.
                    if (eng::GameObject* gone = self.Get()) eng::Destroy(gone);
                });
        }
    }
    // Fading toasts leave the list at once, so a further push does not move them or start a second
    // fade.
    std::erase_if(m_Live, [](const Live& l) { return l.row >= MAX_STACK; });
}

// Returns the new toast, or null when the layer has no view or its template builds no XAlertPop;
// in the latter case any object that was built is destroyed.
eng::GameObject* XAlertUICtrl::Pop(const std::string& message) {
    XAlertUI* view = GetView();
    if (!view) return nullptr;
    eng::GameObject* go = eng::Prefabs::Instantiate(view->PopTemplate(), view->GetGameObject());
    auto* pop = go ? go->GetComponent<XAlertPop>() : nullptr;
    if (!pop) {
        eng::ErrorLog("toast layer: template '{}' builds no toast", view->PopTemplate());
        if (go) eng::Destroy(go);
        return nullptr;
    }
    // Comes after the template check, so a failed toast does not shift the others, and before the
    // new toast joins the list, so it stays at row 0 itself.
    PushUp();
    eng::EnsureRect(go)->anchoredPosition = {0.0f, START_Y};
    pop->SetText(message);

    eng::Transform* t = go->GetTransform();
    eng::Ref<eng::CanvasGroup> group = pop->GetCanvasGroup();
    auto alpha = [group](const float& a) {
        if (group) group->alpha = a;
    };
    auto getAlpha = [group] { return group ? group->alpha : 0.0f; };
    // Starts invisible and slightly small, for the fade-in and the growth to full size that begin
    // together.
    if (eng::CanvasGroup* g = group.Get()) g->alpha = 0.0f;
    t->SetLocalScale({0.9f, 0.9f, 1.0f});
    auto seq = eng::Tweens::NewSequence(go);
    seq->Insert(0.0f, eng::Tweens::Float(getAlpha, alpha, 1.0f, APPEAR_SECONDS, go));
    auto grow = eng::Tweens::Scale(t, 1.0f, APPEAR_SECONDS);
    grow->SetEase(eng::Ease::OutBack);
    seq->Insert(0.0f, grow);
    // Starts early enough for the fade to end exactly at SHOW_SECONDS, when the sequence completes
    // and the toast is destroyed.
    seq->Insert(SHOW_SECONDS - FADE_SECONDS, eng::Tweens::Float(getAlpha, alpha, 0.0f, FADE_SECONDS, go));
    eng::Ref<eng::GameObject> self = go;
    seq->OnComplete([self] {
        if (eng::GameObject* toast = self.Get()) eng::Destroy(toast);
    });
    // The position is read after the toast was placed at START_Y, which makes it the base for
    // later pushes.
    m_Live.push_back({self, t->GetLocalPosition(), 0, nullptr});
    return go;
}
