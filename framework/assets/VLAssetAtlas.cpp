#include "framework/assets/VLAssetAtlas.h"

const eng::Sprite* VLAssetAtlas::GetSprite(const std::string& spriteName) const {
    (void)spriteName;
    return nullptr;
}
