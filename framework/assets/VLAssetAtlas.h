// The asset kind of a sprite atlas: the loaded atlas and the lookup of its sprites by name. The
// renderer supplies both the atlas loader (VLResourceLoader::Register<eng::SpriteAtlas>) and the
// sprite lookup (SetSpriteLookup); until then the item stays without a resource. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/assets/VLAssetTemplate.h"

namespace eng {
struct Sprite;
class SpriteAtlas;
} // namespace eng

class VLAssetAtlas : public VLAssetTemplate<eng::SpriteAtlas> {
public:
    using SpriteLookup =
        std::function<std::shared_ptr<eng::Sprite>(const eng::SpriteAtlas&, const std::string& spriteName)>;

    using VLAssetTemplate::VLAssetTemplate;

    std::shared_ptr<eng::SpriteAtlas> Atlas() const { return Resource(); }
    // The named sprite, or null when the atlas is not loaded or has no such sprite.
    std::shared_ptr<eng::Sprite> GetSprite(const std::string& spriteName) const;

    static void SetSpriteLookup(SpriteLookup lookup);

private:
    static SpriteLookup& Lookup();
};
