// The base of every game controller, typed by its view class. It loads the view from the
// screen's template on first need, runs the screen's hooks (created, showed, hided, destoryed)
// in the fixed order, and owns the view's scene object until it destroys it. Lives as long as
// the program, registered with VLUIMananger. Main thread only.
#pragma once

#include <type_traits>

#include "engine/core/Delegate.h"
#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/event/VLEventManager.h"
#include "framework/ui/VLUIBaseCtrl.h"
#include "framework/ui/VLUIBaseView.h"
#include "framework/ui/VLUIEvent.h"
#include "framework/ui/VLUIMananger.h"
#include "framework/ui/VLUIViewLoader.h"
#include "framework/ui/VLUIVo.h"

template <typename TUIView> class VLUICtrlTemplate : public VLUIBaseCtrl {
    static_assert(std::is_base_of_v<VLUIBaseView, TUIView>, "a screen's view derives from VLUIBaseView");

public:
    explicit VLUICtrlTemplate(const VLUIVo& vo) : m_uivo(vo) { m_isUIRelationShip = true; }
    ~VLUICtrlTemplate() override {
        // The view must not call back into a controller that is gone.
        if (TUIView* view = m_view.Get()) {
            view->CtrlDestroy();
            eng::Destroy(view->GetGameObject());
        }
    }

    void CreateUI() override {
        if (!IsUILoaded()) loadUI();
    }

    void DestoryUI() override {
        TUIView* view = m_view.Get();
        if (!view) return;
        if (VLEventManager::Exists()) {
            VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIRemoveCanvas, VLArgs::Of(static_cast<VLUIBaseView*>(view)));
        }
        view->CtrlDestroy();
        destoryed(); // the view is still reachable here
        m_isShow = false;
        m_isLogicShow = false;
        m_userData.reset();
        m_view = nullptr;
        eng::Destroy(view->GetGameObject());
    }

    bool Show() override {
        m_isLogicShow = true;
        TUIView* view = m_view.Get();
        if (!view) return false;
        m_isShow = true;
        view->Show();
        showed();
        return true;
    }

    void Hide() override {
        m_isShow = false;
        m_isLogicShow = false;
        hided();
        if (TUIView* view = m_view.Get()) view->Hide();
    }

    void Link(eng::GameObject* sceneObject) override {
        TUIView* view = sceneObject ? sceneObject->GetComponent<TUIView>() : nullptr;
        if (!view) {
            eng::ErrorLog("UI {}: the linked object carries no view of this screen", m_uivo.UIID);
            return;
        }
        if (m_view.Get() && m_view.Get() != view) DestoryUI();
        m_isShow = true;
        m_isLogicShow = true;
        m_view = view;
        view->Init(this, m_uivo);
        created();
    }

    bool CompareView(const VLUIBaseView* view) const override { return view && view == m_view.Get(); }
    VLUIBaseView* View() const override { return m_view.Get(); }

    bool IsUILoaded() const { return m_view.Get() != nullptr; }
    const VLUIVo& UIVo() const { return m_uivo; }
    TUIView* GetView() const { return m_view.Get(); }

protected:
    // What a close button bound to the controller does: asks for this screen to be hidden.
    virtual void clickCloseUI() { VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIHide, VLArgs::Of(m_uivo.UIID)); }
    virtual void created() {}
    virtual void destoryed() {}
    virtual void showed() {}
    virtual void hided() {}

    virtual void loadUI() {
        eng::GameObject* go = VLUIViewLoader::Instantiate(m_uivo.UIID);
        if (!go) return; // stays unloaded; the loader has logged why
        TUIView* view = go->GetComponent<TUIView>();
        if (!view) {
            eng::ErrorLog("UI {}: the view template's root carries no view of this screen", m_uivo.UIID);
            eng::Destroy(go);
            return;
        }
        m_view = view;
        view->Init(this, m_uivo);
        created();
        // A show requested before the view existed ends the load.
        if (m_isLogicShow && m_view.Get() == view) Show();
    }

    // Folds repeated requests within a frame into one call on the next scheduler pass.
    void addDeferredAction(const eng::Delegate<void()>& action) { VLUIMananger::SP()->AddDeferredAction(action); }

    VLUIVo m_uivo;
    eng::Ref<TUIView> m_view;
};
