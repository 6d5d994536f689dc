/*
 * Fills the furniture list for one slot and turns row presses into events. Showing the panel or a
 * change of gold or prestige leads to Rebuild, which grows a pool of rows, fills the first ones
 * and lays them out. A row press comes back through OnClickItem, and buying ends in Use, which
 * sends the change and hides the panel. The dirty flag links these paths: it records that the rows
 * no longer match the player's data.
 */
#include "game/ui/furniture/XFurniturePanelCtrl.h"

#include <memory>

#include "engine/core/Error.h"
#include "engine/core/Prefabs.h"
#include "engine/ui/Button.h"
#include "game/config/XFurnitureVo.h"
#include "game/config/XFurnitureVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/furniture/XFurniturePanelItem.h"
#include "game/ui/video/XRewardedVideoPanelCtrl.h"
#include "game/ui/video/XVideoRequest.h"

namespace {
using Handler = XEventManager::XEventHandler;

// The first classroom desk's slot: the demo player owns its first two variants.
const bool s_Tour = XScreenTour::Register(XUIDefine::FurniturePanel, "furniture",
                                          [] { XScreenTour::Show(XUIDefine::FurniturePanel, int32_t(10101)); });
} // namespace

XFurniturePanelCtrl::XFurniturePanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) {
    XFurniturePanel::RegisterTemplate();
}

XFurniturePanelCtrl::~XFurniturePanelCtrl() {
    // Handlers are removed only if created() added them and the event manager still exists, as it
    // may be torn down first at exit. Each pair here must match one in created().
    if (!m_Subscribed || !XEventManager::IsInitialised()) return;
    XEventManager::RemoveEvent(Handler(this, &XFurniturePanelCtrl::OnMoneyChanged), XEvent::CB_Gold);
    XEventManager::RemoveEvent(Handler(this, &XFurniturePanelCtrl::OnMoneyChanged), XEvent::CB_Prestige);
}

void XFurniturePanelCtrl::created() {
    XEventManager::AddEvent(Handler(this, &XFurniturePanelCtrl::OnMoneyChanged), XEvent::CB_Gold);
    XEventManager::AddEvent(Handler(this, &XFurniturePanelCtrl::OnMoneyChanged), XEvent::CB_Prestige);
    m_Subscribed = true;
}

void XFurniturePanelCtrl::showed() {
    const VLArgs* args = UserData();
    if (!args || !args->IsInt(0)) {
        eng::ErrorLog("furniture panel: shown without a furniture type");
        return;
    }
    const int32_t type = args->GetInt(0);
    // Showing the same slot again with clean rows skips the rebuild. For example, reopening type
    // 10101 after nothing changed keeps the rows as they were.
    if (type != m_FurnitureType || m_IsDirty) {
        m_FurnitureType = type;
        Rebuild();
    }
}

void XFurniturePanelCtrl::OnMoneyChanged(const VLArgs&) {
    // While hidden, the panel only takes the mark, so several changes in a row cost one rebuild at
    // the next show.
    m_IsDirty = true;
    if (IsShow()) Rebuild();
}

std::vector<XFurniturePanelItem*> XFurniturePanelCtrl::ActiveItems() const {
    std::vector<XFurniturePanelItem*> out;
    // The pool can hold spare rows from a longer list, so inactive ones are filtered out.
    for (XFurniturePanelItem* item : m_Items)
        if (item && item->GetGameObject()->IsActiveSelf()) out.push_back(item);
    return out;
}

void XFurniturePanelCtrl::Rebuild() {
    if (!GetView() || !XFurnitureVoCfgMgr::Exists()) return;
    const auto& group = XFurnitureVoCfgMgr::SP()->GetGroup(m_FurnitureType);
    // Every entry but the empty spot is listed. Counted rather than taken as the group size less
    // one, so a group without its empty-spot entry cannot index past the rows.
    std::vector<const XFurnitureVo*> listed;
    for (const XFurnitureVo* vo : group)
        if (vo && vo->FactroyID() != 0) listed.push_back(vo);
    // Rows must exist and be switched on or off before they are filled by index and laid out.
    MakeItems(listed.size());
    for (size_t i = 0; i < listed.size(); ++i) m_Items[i]->Init(listed[i]);
    XUIStylePanel::LayoutRows(GetView()->ScrollView(), XFurniturePanelItem::HEIGHT);
    m_IsDirty = false;
}

// The pool grows but does not shrink. With 5 rows and a count of 3, rows 3 and 4 are switched off;
// a later count of 7 switches them on again and makes two more.
void XFurniturePanelCtrl::MakeItems(size_t count) {
    XFurniturePanel* view = GetView();
    if (m_Items.capacity() < count) m_Items.reserve(count);
    const size_t total = std::max(count, m_Items.size());
    for (size_t i = 0; i < total; ++i) {
        if (i >= m_Items.size()) {
            eng::GameObject* go = eng::Prefabs::Instantiate(view->ItemTemplate(), view->ScrollView().content);
            auto* item = go ? go->GetComponent<XFurniturePanelItem>() : nullptr;
            if (!item) {
                eng::ErrorLog("furniture panel: the row template made no row");
                return;
            }
            // Set once per row, at creation. The row passes its current entry with each press, so
            // a reused row needs no new action.
            item->SetClickAction(
                [this](const XFurnitureVo* vo, XFurniturePanelItemButtonEnum state) { OnClickItem(vo, state); });
            m_Items.push_back(item);
        }
        m_Items[i]->GetGameObject()->SetActive(i < count);
    }
}

void XFurniturePanelCtrl::OnClickItem(const XFurnitureVo* vo, XFurniturePanelItemButtonEnum state) {
    if (!vo) return;
    switch (state) {
    case XFurniturePanelItemButtonEnum::Buy:
        Buy(vo, false);
        break;
    case XFurniturePanelItemButtonEnum::Use:
        Use(vo);
        break;
    case XFurniturePanelItemButtonEnum::Video:
        // Kept in a member because the confirm callback carries no argument; OnVideoConfirmed
        // reads it once the video ends.
        m_RewardedVo = vo;
        XRewardedVideoPanelCtrl::Open([this] { OnVideoConfirmed(); });
        break;
    case XFurniturePanelItemButtonEnum::Useing:
        break;
    }
}

void XFurniturePanelCtrl::Buy(const XFurnitureVo* vo, bool video) {
    // The unlock is sent before Use sends the change, so the purchase comes ahead of putting the
    // piece in place. The flag tells the receiver whether a video covered the missing amount.
    XEventManager::SendEvent(XEvent::UD_FurnitureUnLock, VLArgs::Of(static_cast<int32_t>(vo->ID()), video));
    Use(vo);
}

void XFurniturePanelCtrl::Use(const XFurnitureVo* vo) {
    // Marked because the piece in use is about to change, which alters the button states of this
    // slot; without it, showing the same type again could keep the old ones.
    m_IsDirty = true;
    XEventManager::SendEvent(XEvent::UD_FurnitureChange, VLArgs::Of(static_cast<int32_t>(vo->ID())));
    VLEventManager::SP()->ExecuteEvent(VLUIEvent::UIHide, VLArgs::Of(m_uivo.UIID));
}

void XFurniturePanelCtrl::OnVideoConfirmed() {
    XVideoRequest::Show(VIDEO_NAME, [this](bool watched) {
        // The entry is copied and cleared before buying, so one confirm leads to at most one
        // purchase, and an unwatched video leaves nothing pending.
        const XFurnitureVo* vo = m_RewardedVo;
        m_RewardedVo = nullptr;
        if (watched && vo) Buy(vo, true);
    });
}
