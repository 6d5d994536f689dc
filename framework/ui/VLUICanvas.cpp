#include "framework/ui/VLUICanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefabs.h"
#include "engine/render/Camera.h"

void VLUICanvas::RegisterDefaultTemplate() {
    if (eng::Prefabs::Has(TEMPLATE_NAME)) return;
    eng::Prefabs::Register(TEMPLATE_NAME, [](eng::GameObject* parent) {
        auto* go = eng::GameObject::Create(TEMPLATE_NAME, parent);
        go->SetLayer(eng::Layers::UI);
        auto* canvas = go->AddComponent<VLUICanvas>();
        auto* root = eng::GameObject::Create("Root", go);
        root->SetLayer(eng::Layers::UI);
        canvas->SetRoot(root);
        return go;
    });
}

void VLUICanvas::init() {
    if (!m_Root) {
        if (auto* t = GetTransform()->FindChild("Root")) m_Root = t->GetGameObject();
    }
    m_Initialised = true;
}

void VLUICanvas::SetCamera(eng::Camera* camera) {
    if (m_Camera.Get() == camera) return;
    m_Camera = camera;
}
