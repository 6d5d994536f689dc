/*
 * Mirrors the player's material records in a list data source and redraws the scroll list from it.
 * created copies the records and subscribes; OnMaterialUpdate then applies each change to the copy
 * at once, whether or not the panel shows. Redrawing waits while it is hidden: m_IsDirty collects
 * the changes and the next showed does one refresh for them.
 */
#include "game/ui/small/XMaterialPanelCtrl.h"
#include "game/tour/XScreenTour.h"
#include "game/ui/XUIDefine.h"

#include "engine/core/Error.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/Text.h"
#include "game/config/XMaterialVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/rule/XMaterialMgr.h"

namespace {
using Handler = XEventManager::XEventHandler;

// A missing row is logged and returned as null, so callers can still make an entry for it.
const XMaterialVo* MaterialRow(int32_t id) {
    const XMaterialVo* vo = XMaterialVoCfgMgr::SP()->GetConfig(id);
    if (!vo) eng::ErrorLog("material list: material {} is not in the material table", id);
    return vo;
}

const bool s_Tour =
    XScreenTour::Register(XUIDefine::MaterialPanel, "materials", [] { XScreenTour::Show(XUIDefine::MaterialPanel); });
} // namespace

XMaterialPanelCtrl::XMaterialPanelCtrl(const VLUIVo& vo) : VLUICtrlTemplate(vo) { XMaterialPanel::RegisterTemplate(); }

XMaterialPanelCtrl::~XMaterialPanelCtrl() {
    if (XEventManager::IsInitialised())
        XEventManager::RemoveEvent(Handler(this, &XMaterialPanelCtrl::OnMaterialUpdate), XEvent::CB_MaterialUpdate);
}

void XMaterialPanelCtrl::created() {
    // Without user data the list stays empty but the data source is still made, so the empty hint
    // can show.
    auto items = std::make_shared<DataSource::List>();
    if (XMainUD* ud = XMainDataMgr::MainUD()) {
        for (const auto& po : ud->Materials()) {
            // An entry per record keeps the list's indexes those of the record, which the
            // updates name; a row the table lacks still holds its place.
            items->push_back(std::make_shared<XMaterialPanelItemVo>(po ? MaterialRow(po->MaterialID()) : nullptr,
                                                                    po ? po->Quantity() : 0));
        }
    }
    m_Data = std::make_unique<DataSource>(GetView()->m_ScrollView, items);
    XEventManager::AddEvent(Handler(this, &XMaterialPanelCtrl::OnMaterialUpdate), XEvent::CB_MaterialUpdate);
    // Nothing has been drawn yet; the flag makes the first showed do it.
    m_IsDirty = true;
}

void XMaterialPanelCtrl::destoryed() {
    // Unsubscribing comes before the data source is dropped, and the null checks on m_Data
    // elsewhere cover the time after that.
    if (XEventManager::IsInitialised())
        XEventManager::RemoveEvent(Handler(this, &XMaterialPanelCtrl::OnMaterialUpdate), XEvent::CB_MaterialUpdate);
    m_Data.reset();
}

void XMaterialPanelCtrl::showed() {
    if (!m_IsDirty || !m_Data) return;
    m_Data->Refresh();
    m_IsDirty = false;
    GetView()->m_EmptyTxt->GetGameObject()->SetActive(m_Data->Count() == 0);
}

void XMaterialPanelCtrl::OnMaterialUpdate(const VLArgs& args) {
    if (!m_Data) return;
    // The arguments are the kind, the entry's index, the material id and the quantity. The
    // quantity is the new total, not the change: an entry of 5 that loses 2 arrives as 3 and is
    // overwritten.
    const auto kind = args.GetEnum<XMaterialUpdateEnum>(0);
    const int32_t index = args.GetInt(1);
    const int32_t id = args.GetInt(2);
    const int32_t count = args.GetInt(3);
    if (kind == XMaterialUpdateEnum::Del) {
        auto entry = m_Data->GetIndex(index);
        if (!entry) return;
        if (count > 0) {
            entry->Quantity = count;
        } else {
            // Nothing is left of this material, so its entry goes and later entries move up by
            // one. The records must shift likewise for later indexes to match.
            m_Data->RemoveAt(index);
        }
    } else if (index < 0) {
        // A negative index stands for a material without an entry, which is appended at the end.
        m_Data->AddVo(std::make_shared<XMaterialPanelItemVo>(MaterialRow(id), count));
    } else if (auto entry = m_Data->GetIndex(index)) {
        entry->Quantity = count;
    } else {
        // An index with no entry changes nothing, so there is no redraw.
        return;
    }
    Changed();
}

void XMaterialPanelCtrl::Changed() {
    // Quantities are written straight into the entries, so the visible cells need a Refresh to
    // show them.
    if (IsShow()) {
        m_Data->Refresh();
        GetView()->m_EmptyTxt->GetGameObject()->SetActive(m_Data->Count() == 0);
    } else {
        m_IsDirty = true;
    }
}
