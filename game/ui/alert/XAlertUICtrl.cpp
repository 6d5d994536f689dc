#include "game/ui/alert/XAlertUICtrl.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/event/XEventManager.h"
#include "game/ui/alert/XAlertPop.h"

XAlertUICtrl::XAlertUICtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) {
    // The screen brings its templates along, so registering the controller is all it takes.
    XAlertUI::RegisterTemplates();
}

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

void XAlertUICtrl::Unsubscribe() {
    if (XEventManager::IsInitialised())
        XEventManager::RemoveEvent(XEventManager::XEventHandler(this, &XAlertUICtrl::OnAlertPop), XEvent::AlertPop);
}

void XAlertUICtrl::OnAlertPop(const VLArgs& args) { Pop(args.GetString(0)); }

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
    eng::EnsureRect(go)->anchoredPosition = {0.0f, START_Y};
    pop->SetText(message);

    eng::Transform* t = go->GetTransform();
    auto move = eng::Tweens::LocalMove(t, {0.0f, RISE, 0.0f}, MOVE_SECONDS);
    move->SetRelative();
    eng::Ref<eng::CanvasGroup> group = pop->GetCanvasGroup();
    auto fade = eng::Tweens::Float([group] { return group ? group->alpha : 0.0f; },
                                   [group](const float& a) {
                                       if (group) group->alpha = a;
                                   },
                                   0.0f, FADE_SECONDS, go);
    auto seq = eng::Tweens::NewSequence(go);
    seq->Insert(0.0f, move);
    seq->Insert(FADE_AT, fade);
    eng::Ref<eng::GameObject> self = go;
    seq->OnComplete([self] {
        if (eng::GameObject* toast = self.Get()) eng::Destroy(toast);
    });
    return go;
}
