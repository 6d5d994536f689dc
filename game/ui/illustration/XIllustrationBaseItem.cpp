/*
 * Ties a recycled list cell to the entry it shows, in both directions: the cell holds a shared
 * pointer to the entry, and the entry's Item points back at the cell. The list's messages make and
 * break this link, and Refresh in the derived cell draws from it. Code that changes an entry can
 * therefore reach its cell through Item without searching the list.
 */
#include "game/ui/illustration/XIllustrationBaseItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/illustration/XIllustrationPanelItemVo.h"
#include "game/ui/main/XUIStyle.h"
#include "game/ui/widget/XLoopScrollDataSource.h"
#include "game/ui/widget/XUIIcon.h"

using eng::Color;

void XIllustrationBaseItem::OnMessage(const std::string& name, const std::any& arg) {
    if (name == XLoopScrollDataSource<XIllustrationPanelItemVo, int32_t>::CELL_CONTENT) {
        // The pointer form of any_cast yields null instead of throwing, so a payload of another
        // type, or an empty pointer, leaves the cell with the entry it had.
        const auto* vo = std::any_cast<std::shared_ptr<XIllustrationPanelItemVo>>(&arg);
        if (!vo || !*vo) return;
        // The old entry is released only if it still points here. Another cell may have taken it
        // meanwhile, and clearing Item then would cut that cell off from later redraws.
        if (m_Vo && m_Vo->Item.Get() == this) m_Vo->Item = nullptr;
        m_Vo = *vo;
        m_Vo->Item = this;
        Refresh();
    } else if (name == "ScrollCellReturn") {
        if (m_Vo && m_Vo->Item.Get() == this) m_Vo->Item = nullptr;
        m_Vo.reset();
    }
}

eng::GameObject* XIllustrationBaseItem::BuildCell(eng::GameObject* parent, const char* name,
                                                  XIllustrationBaseItem* (*add)(eng::GameObject*)) {
    auto* root = XUIStyle::Node(parent, name, {0.5f, 1}, {528, CELL_HEIGHT});
    XIllustrationBaseItem* item = add(root);
    // The body leaves the 12 between cells.
    item->m_Body = XUIStyle::Node(root, "Body", {0.5f, 0.5f}, {528, CELL_HEIGHT - 12});
    auto* bg = XUIStyle::AddImage(item->m_Body, XUIStyle::PillSprite());
    auto* button = item->m_Body->AddComponent<eng::Button>();
    button->targetGraphic = bg;
    button->AddListener([item] { item->Click(); });
    auto* icon = XUIStyle::Node(item->m_Body, "Icon", {0, 0.5f}, {96, 96}, {16, 0});
    XUIStyle::AddImage(icon, XUIStyle::CircleSprite(XUIStyle::PANEL_BORDER), eng::ImageType::Simple)->raycastTarget =
        false;
    item->m_Img =
        XUIStyle::AddImage(XUIStyle::Node(icon, "Img", {0.5f, 0.5f}, {76, 76}), nullptr, eng::ImageType::Simple);
    item->m_Img->raycastTarget = false;
    item->m_NameTxt = XUIStyle::AddLabel(XUIStyle::Node(item->m_Body, "NameTxt", {0, 0.5f}, {240, 56}, {128, 0}),
                                         HIDDEN, 28, XUIStyle::BODY, eng::TextAnchor::MiddleLeft, true);
    XUIStyle::AddLabel(XUIStyle::Node(item->m_Body, "More", {1, 0.5f}, {32, 56}, {-12, 0}), "›", 40,
                       XUIStyle::PANEL_BORDER, eng::TextAnchor::MiddleCenter, true);
    return root;
}

// Ownership is read at each call, so an unlock becomes visible only when Refresh runs again.
void XIllustrationBaseItem::RefreshFace(int32_t atlasId) {
    if (!m_Vo) return;
    m_NameTxt->SetText(m_Vo->Own() ? m_Vo->Name() : HIDDEN);
    XUIIcon::Set(m_Img, atlasId, m_Vo->IconUrl(), m_Vo->Own() ? Color::White() : Color::Black());
}
