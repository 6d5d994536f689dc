/*
 * Builds the default canvas template and places views under its root. Registration must come
 * before the template is instantiated, and init must run before the first view is shown, because
 * it subscribes to the tag that VLUIBaseView::Show sends. From then on each such event re-parents
 * one view, until OnDestroy removes the subscription.
 */
#include "framework/ui/VLUICanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefabs.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/director/VLCanvasMatch.h"
#include "framework/event/VLEventManager.h"
#include "framework/ui/VLUIBaseView.h"
#include "framework/ui/VLUIEvent.h"

void VLUICanvas::RegisterDefaultTemplate() {
    // A template already registered under this name wins, and a second call changes nothing.
    if (eng::Prefabs::Has(TEMPLATE_NAME)) return;
    eng::Prefabs::Register(TEMPLATE_NAME, [](eng::GameObject* parent) {
        auto* go = eng::GameObject::Create(TEMPLATE_NAME, parent);
        go->SetLayer(eng::Layers::UI);
        // A screen-space canvas with the director's adaptation, hit by pointers.
        eng::EnsureRect(go);
        go->AddComponent<eng::Canvas>();
        go->AddComponent<VLCanvasMatch>();
        go->AddComponent<eng::GraphicRaycaster>();
        auto* canvas = go->AddComponent<VLUICanvas>();
        auto* root = eng::GameObject::Create("Root", go);
        root->SetLayer(eng::Layers::UI);
        eng::EnsureRect(root)->Stretch();
        // With the root set here, init skips its search by name.
        canvas->SetRoot(root);
        return go;
    });
}

void VLUICanvas::init() {
    if (!m_Root) {
        if (auto* t = GetTransform()->FindChild("Root")) m_Root = t->GetGameObject();
    }
    // The last argument marks this canvas as the subscription's owner, the key OnDestroy removes
    // it by.
    VLEventManager::SP()->AddEvent(VLUIEvent::UIAddCanvas, VLEventHandler(this, &VLUICanvas::OnAddCanvas), this);
    m_Initialised = true;
}

void VLUICanvas::SetCamera(eng::Camera* camera) {
    if (m_Camera.Get() == camera) return;
    m_Camera = camera;
}

void VLUICanvas::OnAddCanvas(const std::string&, const VLArgs& args) {
    // Views travel as pointers to their base class; a view is changed, never the array.
    auto* view = const_cast<VLUIBaseView*>(args.GetPtr<VLUIBaseView>(0));
    eng::GameObject* root = m_Root.Get();
    // A view turned away here stays without a parent, which VLUIBaseView::Show checks for after
    // the event.
    if (!view || !root) return;
    view->GetTransform()->SetParent(root->GetTransform(), false);
}

void VLUICanvas::OnDestroy() {
    // Exists is asked first so that teardown doesn't call SP() when there is no event manager.
    if (VLEventManager::Exists()) VLEventManager::SP()->RemoveAllEvent(this);
}
