// Puts sprites from the game's atlases into scene sprites and UI images. An atlas is loaded
// through the asset registry on its first use and kept for the life of the process. A request
// hides its target at once, so an old sprite never shows while the new one is on its way.
// Singleton; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "framework/utility/VLSingleton.h"

namespace eng {
class Image;
struct Sprite;
class SpriteRenderer;
} // namespace eng
class VLAssetAtlas;

class XAtlasManager : public VLSingleton<XAtlasManager> {
public:
    // What a request does to its target: a scene sprite renderer or a UI image. The renderer and
    // the UI toolkit provide one per kind of target.
    struct SpriteTarget {
        std::function<void(const std::shared_ptr<eng::Sprite>&)> setSprite; // a UI image sets its override sprite
        std::function<void(bool)> setEnabled;
        std::function<void()> setNativeSize; // UI images only; empty for sprite renderers
        bool isImage = false;
    };

    struct SpriteOper {
        SpriteTarget target;
        int32_t atlasId = 0;
        std::string spriteName;
        bool resetSize = false;
        std::function<void()> onDone;
    };

    void Init();

    // The target of a scene sprite renderer; it reads as gone once the renderer is destroyed.
    static SpriteTarget RendererTarget(eng::SpriteRenderer* renderer);
    SpriteOper GetSpriteOper(eng::SpriteRenderer* renderer, int32_t atlasId, const std::string& spriteName) {
        return GetSpriteOper(RendererTarget(renderer), atlasId, spriteName);
    }
    SpriteOper GetSpriteOper(eng::SpriteRenderer* renderer, int32_t atlasId, const std::string& spriteName,
                             bool resetSize, std::function<void()> onDone) {
        return GetSpriteOper(RendererTarget(renderer), atlasId, spriteName, resetSize, std::move(onDone));
    }

    // The target of a UI image: the sprite goes in as its override sprite, and a reset-size request
    // gives the image the sprite's native size. It reads as gone once the image is destroyed.
    static SpriteTarget ImageTarget(eng::Image* image);
    SpriteOper GetSpriteOper(eng::Image* image, int32_t atlasId, const std::string& spriteName) {
        return GetSpriteOper(ImageTarget(image), atlasId, spriteName);
    }
    SpriteOper GetSpriteOper(eng::Image* image, int32_t atlasId, const std::string& spriteName, bool resetSize,
                             std::function<void()> onDone) {
        return GetSpriteOper(ImageTarget(image), atlasId, spriteName, resetSize, std::move(onDone));
    }
    // The request and SetSprite in one call: what screens do for every icon they show.
    void SetImage(eng::Image* image, int32_t atlasId, const std::string& spriteName, bool resetSize = false) {
        SetSprite(GetSpriteOper(image, atlasId, spriteName, resetSize, nullptr));
    }

    // Makes a request and disables its target until SetSprite runs.
    SpriteOper GetSpriteOper(SpriteTarget target, int32_t atlasId, const std::string& spriteName);
    SpriteOper GetSpriteOper(SpriteTarget target, int32_t atlasId, const std::string& spriteName, bool resetSize,
                             std::function<void()> onDone);

    // Loads the atlas on first use (throws for an id the registry does not know), puts the named
    // sprite on the target, enables it, sets a UI image to its native size when asked, then calls
    // onDone. An id that is not an atlas, or a missing sprite name, is logged as an error.
    void SetSprite(const SpriteOper& oper);

    // How many atlases are held (tests).
    size_t CachedCount() const { return m_Atlases.size(); }

private:
    std::map<int32_t, VLAssetAtlas*> m_Atlases;
};
