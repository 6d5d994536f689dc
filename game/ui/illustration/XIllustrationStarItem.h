// A collection cell with token stars (monsters and teachers): one slot per token of the entry,
// visible only when the entry is owned, filled for the tokens the player owns. Main thread only.
#pragma once

#include <array>
#include <memory>

#include "game/ui/illustration/XIllustrationBaseItem.h"

namespace eng {
struct Sprite;
}

class XIllustrationStarItem : public XIllustrationBaseItem {
public:
    static constexpr int MAX_STARS = 3;

    void Refresh() override;
    const std::array<eng::Image*, MAX_STARS>& Stars() const { return m_Stars; }
    const std::shared_ptr<eng::Sprite>& StarFill() const { return m_StarFill; }

protected:
    static eng::GameObject* BuildStarCell(eng::GameObject* parent, const char* name,
                                          XIllustrationBaseItem* (*add)(eng::GameObject*));
    virtual int32_t AtlasID() const = 0;

    std::shared_ptr<eng::Sprite> m_StarFill;
    std::shared_ptr<eng::Sprite> m_StarEmpty;
    std::array<eng::Image*, MAX_STARS> m_Stars{};
};
