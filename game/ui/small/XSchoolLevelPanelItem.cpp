/*
 * Builds one row of the school level list with empty texts, no cup picture and a hidden tag. The
 * caller fills these through the returned component and places the row, since Create gives it a
 * size but no position of its own.
 */
#include "game/ui/small/XSchoolLevelPanelItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/main/XUIStyle.h"

XSchoolLevelPanelItem* XSchoolLevelPanelItem::Create(eng::GameObject* parent) {
    // HEIGHT is also the row height the controller passes to StackRows; the two must agree or rows
    // overlap or drift apart.
    auto* row = XUIStyle::Node(parent, "Row", {0.5f, 1}, {504, HEIGHT});
    auto* item = row->AddComponent<XSchoolLevelPanelItem>();
    XUIStyle::AddImage(XUIStyle::Fill(row, "Back"), XUIStyle::PillSprite())->raycastTarget = false;
    item->m_Cup =
        XUIStyle::AddImage(XUIStyle::Node(row, "Cup", {0, 0.5f}, {104, 104}, {20, 0}), nullptr, eng::ImageType::Simple);
    // The box is square, so a cup picture of another shape is fitted inside it and not stretched.
    item->m_Cup->preserveAspect = true;
    item->m_Cup->raycastTarget = false;
    item->m_LevelTxt = XUIStyle::AddLabel(XUIStyle::Node(row, "Name", {0, 0.5f}, {240, 44}, {140, 18}), "", 28,
                                          XUIStyle::BODY, eng::TextAnchor::MiddleLeft, true);
    auto* cond = XUIStyle::Node(row, "Cond", {0, 0.5f}, {240, 36}, {140, -24});
    XUIStyle::AddIcon(cond, "⭐", 28, {0, 0.5f}, {8, 0});
    item->m_LevelCondTxt = XUIStyle::AddLabel(XUIStyle::Node(cond, "Value", {0, 0.5f}, {190, 36}, {48, 0}), "", 24,
                                              XUIStyle::PRESTIGE, eng::TextAnchor::MiddleLeft, true);
    item->m_Tag = XUIStyle::Node(row, "Tag", {1, 0.5f}, {112, 48}, {-20, 0});
    XUIStyle::AddImage(item->m_Tag, XUIStyle::PrimarySprite())->raycastTarget = false;
    XUIStyle::AddLabel(item->m_Tag, "已达成", 24, eng::Color::White(), eng::TextAnchor::MiddleCenter, true);
    // Hidden last, once its image and label are in place; the controller shows it for reached
    // levels.
    item->m_Tag->SetActive(false);
    return item;
}
