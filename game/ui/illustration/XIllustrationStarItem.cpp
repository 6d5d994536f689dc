/*
 * Builds the star slots once, together with the cell, and repaints them from the entry at each
 * Refresh. The slots stay in place whatever the entry holds: an unused one turns transparent and
 * one for a token not owned turns grey.
 */
#include "game/ui/illustration/XIllustrationStarItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ui/illustration/XIllustrationPanelItemVo.h"
#include "game/ui/main/XUIStyle.h"

using eng::Color;

eng::GameObject* XIllustrationStarItem::BuildStarCell(eng::GameObject* parent, const char* name,
                                                      XIllustrationBaseItem* (*add)(eng::GameObject*)) {
    // The function passed as add must put on a component derived from this class, since the result
    // is used below without a null check.
    eng::GameObject* root = BuildCell(parent, name, add);
    auto* item = root->GetComponent<XIllustrationStarItem>();
    static const auto star = XUIStyle::EmojiSprite("⭐", 36);
    // Both states share one picture; the grayscale flag set in Refresh is what tells them apart.
    item->m_StarFill = star;
    item->m_StarEmpty = star;
    for (int i = 0; i < MAX_STARS; ++i) {
        // Offsets run from the right edge: -136, -96 and -56 for slots 0 to 2, so the stars fill
        // from left to right.
        auto* slot = XUIStyle::Node(item->m_Body, "Star" + std::to_string(i), {1, 0.5f}, {36, 36},
                                    {-56.0f - 40.0f * float(MAX_STARS - 1 - i), 0});
        auto* img = XUIStyle::AddImage(slot, star, eng::ImageType::Simple);
        img->raycastTarget = false;
        item->m_Stars[static_cast<size_t>(i)] = img;
    }
    return root;
}

void XIllustrationStarItem::Refresh() {
    if (!m_Vo) return;
    RefreshFace(AtlasID());
    const int32_t total = m_Vo->TokenNum();
    const int32_t filled = static_cast<int32_t>(m_Vo->Tokens().size());
    for (int32_t i = 0; i < MAX_STARS; ++i) {
        eng::Image* star = m_Stars[static_cast<size_t>(i)];
        // An owned entry with 2 tokens, 1 of them owned, shows slot 0 in colour, slot 1 grey and
        // slot 2 clear.
        star->color = m_Vo->Own() && i < total ? Color::White() : Color::Clear();
        const bool full = i < filled;
        star->sprite = full ? m_StarFill : m_StarEmpty;
        star->grayscale = !full;
    }
}
