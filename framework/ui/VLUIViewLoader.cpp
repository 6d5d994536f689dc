#include "framework/ui/VLUIViewLoader.h"

#include "engine/core/Error.h"
#include "framework/assets/VLAssetsMananger.h"
#include "framework/assets/VLPrefabAsset.h"

namespace {

// The game's source: the template object the asset table lists under the ui id.
eng::GameObject* FromAssetRegistry(int32_t uiid) {
    auto* registry = VLAssetsMananger::SP();
    if (!registry->Has(uiid)) {
        return eng::FailSoft(nullptr, "UI {}: the asset table has no view template for it", uiid);
    }
    // Loaded once and kept: a template is only a path, and views come and go.
    if (!registry->GetAsset(uiid)) registry->LoadAsset(uiid);
    auto prefab = registry->GetAsset<VLPrefabAsset>(uiid);
    if (!prefab) {
        return eng::FailSoft(nullptr, "UI {}: asset {} is not a template object", uiid, uiid);
    }
    eng::GameObject* go = prefab->Instantiate();
    if (!go) eng::ErrorLog("UI {}: template '{}' built nothing", uiid, prefab->Path());
    return go;
}

} // namespace

eng::GameObject* VLUIViewLoader::Instantiate(int32_t uiid) {
    if (auto& hook = CurrentHook()) {
        eng::GameObject* go = hook(uiid);
        if (!go) eng::ErrorLog("UI {}: no view template", uiid);
        return go;
    }
    return FromAssetRegistry(uiid);
}

void VLUIViewLoader::SetHook(Hook hook) { CurrentHook() = std::move(hook); }

VLUIViewLoader::Hook& VLUIViewLoader::CurrentHook() {
    static Hook hook;
    return hook;
}
