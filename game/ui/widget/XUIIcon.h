// Puts a sprite of one of the game's atlases on a UI image through XAtlasManager, so panels and
// list cells show the same pictures as the room. The image is hidden until its sprite is set and
// is held by a checked reference, so a cell destroyed meanwhile is simply skipped. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Math.h"

namespace eng {
class Image;
}

class XUIIcon {
public:
    // Sets the atlas sprite (preserving its aspect inside the image's rectangle) and the tint:
    // white shows the picture, black its silhouette.
    static void Set(eng::Image* image, int32_t atlasId, const std::string& spriteName,
                    eng::Color tint = eng::Color::White());
};
