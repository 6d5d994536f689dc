// An atlas sprite on a UI image with the tint the collection and info screens use (white shows the
// picture, black its silhouette), over XAtlasManager::SetImage; the aspect is kept inside the
// image's rectangle. Main thread only.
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
