// Loads the single-sprite assets (factory 3, the school-level cups): each path names a figure of
// kind "sprite" whose picture lives in one of the atlases, which is loaded through the asset
// registry and kept there. Registered once at start-up, after the registry exists; main thread.
#pragma once

#include <memory>
#include <string>

namespace eng {
struct Sprite;
}

class XSpriteAssetLoader {
public:
    // Makes the registry able to load sprite assets. Safe to call again.
    static void Register();
    // The sprite a figure text names, or null (logged with source) when the text is not a sprite
    // figure or its atlas or sprite is missing.
    static std::shared_ptr<eng::Sprite> Parse(const std::string& text, const std::string& source);
};
