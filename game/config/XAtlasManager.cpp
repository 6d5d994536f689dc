/*
 * Shows atlas sprites through requests whose target is a set of callbacks, so one SetSprite serves
 * scene renderers and UI images alike. GetSpriteOper disables the target and packs the request;
 * the target stays hidden until the caller passes that request to SetSprite. SetSprite takes the
 * atlas from m_Atlases, or loads and remembers it, then fills and enables the target.
 */
#include "game/config/XAtlasManager.h"

#include "engine/core/Error.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "framework/assets/VLAssetAtlas.h"
#include "framework/assets/VLAssetsMananger.h"

void XAtlasManager::Init() {}

XAtlasManager::SpriteTarget XAtlasManager::RendererTarget(eng::SpriteRenderer* renderer) {
    SpriteTarget target;
    // The callbacks capture a Ref instead of the raw pointer, so a request that outlives its
    // renderer does nothing when it is carried out.
    eng::Ref<eng::SpriteRenderer> ref(renderer);
    target.setSprite = [ref](const std::shared_ptr<eng::Sprite>& sprite) {
        if (ref) ref->SetSprite(sprite);
    };
    target.setEnabled = [ref](bool on) {
        if (ref) ref->SetEnabled(on);
    };
    return target;
}

XAtlasManager::SpriteTarget XAtlasManager::ImageTarget(eng::Image* image) {
    SpriteTarget target;
    eng::Ref<eng::Image> ref(image);
    target.isImage = true;
    target.setSprite = [ref](const std::shared_ptr<eng::Sprite>& sprite) {
        if (ref) ref->overrideSprite = sprite;
    };
    target.setEnabled = [ref](bool on) {
        if (ref) ref->SetEnabled(on);
    };
    target.setNativeSize = [ref] {
        if (ref) ref->SetNativeSize();
    };
    return target;
}

XAtlasManager::SpriteOper XAtlasManager::GetSpriteOper(SpriteTarget target, int32_t atlasId,
                                                       const std::string& spriteName) {
    return GetSpriteOper(std::move(target), atlasId, spriteName, false, nullptr);
}

XAtlasManager::SpriteOper XAtlasManager::GetSpriteOper(SpriteTarget target, int32_t atlasId,
                                                       const std::string& spriteName, bool resetSize,
                                                       std::function<void()> onDone) {
    // Must come before the return, which moves the target and its callbacks into the request.
    if (target.setEnabled) target.setEnabled(false);
    return SpriteOper{std::move(target), atlasId, spriteName, resetSize, std::move(onDone)};
}

void XAtlasManager::SetSprite(const SpriteOper& oper) {
    auto cached = m_Atlases.find(oper.atlasId);
    if (cached == m_Atlases.end()) {
        auto* assets = VLAssetsMananger::SP();
        auto* atlas = dynamic_cast<VLAssetAtlas*>(assets->GetItem(oper.atlasId));
        // The cast gives null for an item of another kind as well as for a null item; Has tells
        // the two apart. On this path the target stays disabled and onDone is not called.
        if (!atlas) {
            // Checked before loading, so that a wrong id does not leave a user counted on the item.
            if (!assets->Has(oper.atlasId)) assets->LoadAsset(oper.atlasId); // throws the registry's error
            eng::ErrorLog("asset {} is not an atlas; sprite \"{}\" not set", oper.atlasId, oper.spriteName);
            return;
        }
        // Reached once per atlas id, because the entry added next makes later requests skip this
        // block.
        assets->LoadAsset(oper.atlasId);
        cached = m_Atlases.emplace(oper.atlasId, atlas).first;
    }
    std::shared_ptr<eng::Sprite> sprite = cached->second->GetSprite(oper.spriteName);
    // A missing name does not stop the request: the null sprite replaces the old one, the target
    // is enabled and onDone still runs.
    if (!sprite) eng::ErrorLog("atlas {} has no sprite \"{}\"", oper.atlasId, oper.spriteName);
    if (oper.target.setSprite) oper.target.setSprite(sprite);
    if (oper.target.setEnabled) oper.target.setEnabled(true);
    // Comes after setSprite so that the native size is that of the new sprite, not the previous
    // one.
    if (oper.resetSize && oper.target.isImage && oper.target.setNativeSize) oper.target.setNativeSize();
    if (oper.onDone) oper.onDone();
}
