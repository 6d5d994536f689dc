#include "game/ui/widget/XUIIcon.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/config/XAtlasManager.h"

void XUIIcon::Set(eng::Image* image, int32_t atlasId, const std::string& spriteName, eng::Color tint) {
    if (!image) return;
    image->color = tint;
    image->preserveAspect = true;
    eng::Ref<eng::Image> ref(image);
    XAtlasManager::SpriteTarget target;
    target.isImage = true;
    target.setSprite = [ref](const std::shared_ptr<eng::Sprite>& sprite) {
        if (ref) ref->overrideSprite = sprite;
    };
    target.setEnabled = [ref](bool on) {
        if (ref) ref->SetEnabled(on);
    };
    XAtlasManager::SP()->SetSprite(XAtlasManager::SP()->GetSpriteOper(std::move(target), atlasId, spriteName));
}
