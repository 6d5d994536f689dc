// Sprite atlases: JSON text assets mapping sprite names to an emoji, a shape or an image file
// ({"sprites": {"Name": {...}}}). Load parses one; bad entries are logged with the atlas and sprite
// name and skipped, the rest stays usable. The asset registry wraps atlases as an asset kind.
// Main thread only.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace eng {

class SpriteAtlas {
public:
    // Loads and parses the text asset (e.g. "atlas/30004"); null when it is missing or not JSON.
    static std::shared_ptr<SpriteAtlas> Load(const std::string& resourceName);
    // Parses atlas text; sourceName names it in error lines. Null when the text is not an atlas.
    static std::shared_ptr<SpriteAtlas> Parse(const std::string& text, const std::string& sourceName);

    const std::string& Name() const { return m_Name; }
    // The sprite of that name, or null.
    std::shared_ptr<Sprite> Find(const std::string& spriteName) const;
    std::shared_ptr<Sprite> GetSprite(const std::string& spriteName) const { return Find(spriteName); }
    size_t Count() const { return m_Sprites.size(); }
    std::vector<std::string> Names() const;

private:
    std::string m_Name;
    std::map<std::string, std::shared_ptr<Sprite>> m_Sprites;
};

} // namespace eng
