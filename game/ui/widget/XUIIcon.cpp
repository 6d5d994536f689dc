/*
 * Sets tint and aspect, then leaves the sprite to the atlas manager; a null image is skipped.
 */
#include "game/ui/widget/XUIIcon.h"

#include "engine/ui/Image.h"
#include "game/config/XAtlasManager.h"

void XUIIcon::Set(eng::Image* image, int32_t atlasId, const std::string& spriteName, eng::Color tint) {
    if (!image) return;
    image->color = tint;
    image->preserveAspect = true;
    XAtlasManager::SP()->SetImage(image, atlasId, spriteName);
}
