/*
 * Builds a round gold token entry and sets its icon from an atlas. Create leaves the icon without
 * a sprite, so SetData has to follow, and the list places the entry.
 */
#include "game/ui/small/XOfflineIncomeItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/small/XSmallPanelKit.h"

XOfflineIncomeItem* XOfflineIncomeItem::Create(eng::GameObject* parent) {
    auto* go = XUIStyle::Node(parent, "Token", {0, 1}, {SIZE, SIZE});
    auto* item = go->AddComponent<XOfflineIncomeItem>();
    XUIStyle::AddImage(go, XUIStyle::CircleSprite(XUIStyle::GOLD), eng::ImageType::Simple)->raycastTarget = false;
    // At 70 % of the entry's 112, about 78, the icon leaves a gold rim.
    item->m_Img = XUIStyle::AddImage(XUIStyle::Node(go, "Img", {0.5f, 0.5f}, {SIZE * 0.7f, SIZE * 0.7f}), nullptr,
                                     eng::ImageType::Simple);
    item->m_Img->preserveAspect = true;
    item->m_Img->raycastTarget = false;
    return item;
}

void XOfflineIncomeItem::SetData(const std::string& iconName, int32_t atlasId) {
    XSmallPanelKit::SetAtlasImage(m_Img, atlasId, iconName);
}
