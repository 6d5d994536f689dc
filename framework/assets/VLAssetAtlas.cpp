/*
 * Finds a sprite by name in the loaded atlas, through one lookup function that all atlas items
 * share and SetSpriteLookup replaces.
 */
#include "framework/assets/VLAssetAtlas.h"

VLAssetAtlas::SpriteLookup& VLAssetAtlas::Lookup() {
    static SpriteLookup lookup;
    return lookup;
}

void VLAssetAtlas::SetSpriteLookup(SpriteLookup lookup) { Lookup() = std::move(lookup); }

std::shared_ptr<eng::Sprite> VLAssetAtlas::GetSprite(const std::string& spriteName) const {
    auto atlas = Atlas();
    if (!atlas || !Lookup()) return nullptr;
    return Lookup()(*atlas, spriteName);
}
