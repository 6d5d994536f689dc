#include "framework/ui/VLUIViewLoader.h"

#include "engine/core/Log.h"

eng::GameObject* VLUIViewLoader::Instantiate(int32_t uiid) {
    if (auto& hook = CurrentHook()) {
        eng::GameObject* go = hook(uiid);
        if (!go) eng::Log::Error("[ERROR] UI {}: no view template", uiid);
        return go;
    }
    eng::Log::Error("[ERROR] UI {}: no view template source is installed", uiid);
    return nullptr;
}

void VLUIViewLoader::SetHook(Hook hook) { CurrentHook() = std::move(hook); }

VLUIViewLoader::Hook& VLUIViewLoader::CurrentHook() {
    static Hook hook;
    return hook;
}
