// The asset kind of a sprite atlas: the loaded atlas and the lookup of its sprites by name. The
// atlas loader is the renderer's; until it is registered the item stays without a resource.
// Main thread only.
#pragma once

#include <memory>
#include <string>

#include "framework/assets/VLAssetTemplate.h"

namespace eng {
class Sprite;
class SpriteAtlas;
} // namespace eng

class VLAssetAtlas : public VLAssetTemplate<eng::SpriteAtlas> {
public:
    using VLAssetTemplate::VLAssetTemplate;

    std::shared_ptr<eng::SpriteAtlas> Atlas() const { return Resource(); }
    // The named sprite, or null when the atlas is not loaded or has no such sprite.
    const eng::Sprite* GetSprite(const std::string& spriteName) const;
};
