/*
 * Looks up, adds and removes the player's materials, and reports changes by event with the kind,
 * list index, id and quantity. Lookups by id go through one linear search limited by a cached
 * entry count, so code that changes the list's length must refresh that count. Init has to run
 * after the player data is loaded and before the first lookup. Certificates are ordinary materials
 * with one extra event of their own.
 */
#include "game/userdata/rule/XMaterialMgr.h"

#include "game/config/XMaterialVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/userdata/XMainDataMgr.h"

namespace {
XMainUD& Main() {
    XMainUD* ud = XMainDataMgr::MainUD();
    // Changes can't go ahead without player data, so they throw, whereas the lookups answer with
    // -1, null or 0.
    if (!ud) throw std::logic_error("XMaterialMgr used before the player data is loaded");
    return *ud;
}
void SendUpdate(XMaterialUpdateEnum kind, int index, int32_t id, int32_t quantity) {
    XEventManager::SendEvent(XEvent::CB_MaterialUpdate, VLArgs::Of(kind, index, id, quantity));
}
} // namespace

void XMaterialMgr::Init() { m_MaterialTotal = static_cast<int>(Main().Materials().size()); }

int XMaterialMgr::GetMaterialIndexByID(int32_t materialID) {
    XMainUD* ud = XMainDataMgr::MainUD();
    if (!ud) return -1;
    const auto& list = ud->Materials();
    // The smaller of the two counts keeps the search inside the list even if it has shrunk since
    // the count was taken. Entries beyond the cached count are not found.
    int n = std::min<int>(m_MaterialTotal, static_cast<int>(list.size()));
    for (int i = 0; i < n; ++i)
        if (list[static_cast<size_t>(i)]->MaterialID() == materialID) return i;
    return -1;
}

std::shared_ptr<XMaterialPo> XMaterialMgr::GetMaterial(int index) {
    XMainUD* ud = XMainDataMgr::MainUD();
    if (!ud || index < 0 || static_cast<size_t>(index) >= ud->Materials().size()) return nullptr;
    return ud->Materials()[static_cast<size_t>(index)];
}

std::shared_ptr<XMaterialPo> XMaterialMgr::GetMaterialByID(int32_t materialID) {
    // A failed search passes -1 on, which GetMaterial turns into null.
    return GetMaterial(GetMaterialIndexByID(materialID));
}

int32_t XMaterialMgr::GetMaterialNum(int32_t materialID) {
    auto po = GetMaterialByID(materialID);
    return po ? po->Quantity() : 0;
}

void XMaterialMgr::AddMaterial(int32_t materialID, int32_t num) {
    XMainUD& ud = Main();
    int index = GetMaterialIndexByID(materialID);
    int32_t quantity;
    if (index < 0) {
        // A material that isn't held can't start with zero or less; the call then ends without a
        // save or an event.
        if (num <= 0) return;
        auto po = std::make_shared<XMaterialPo>();
        po->SetMaterialID(materialID);
        po->SetQuantity(num);
        ud.AddMaterial(po);
        // Without this the new entry would lie beyond the search limit, and the next add of the
        // same id would create a duplicate.
        m_MaterialTotal = static_cast<int>(ud.Materials().size());
        quantity = num;
    } else {
        auto po = ud.Materials()[static_cast<size_t>(index)];
        po->SetQuantity(po->Quantity() + num);
        quantity = po->Quantity();
    }
    ud.SaveData();
    // For a newly created entry the index is still the -1 from the search, not its place in the
    // list.
    SendUpdate(XMaterialUpdateEnum::Add, index, materialID, quantity);
}

bool XMaterialMgr::DelMaterial(int32_t materialID, int32_t num) {
    XMainUD& ud = Main();
    int index = GetMaterialIndexByID(materialID);
    if (index < 0) return false;
    auto po = ud.Materials()[static_cast<size_t>(index)];
    // Removal is all or nothing: asking for 5 when 3 are held changes nothing and sends no update.
    if (po->Quantity() < num) return false;
    po->SetQuantity(po->Quantity() - num);
    int32_t quantity = po->Quantity();
    if (quantity <= 0) {
        // An entry that is used up leaves the list, which shifts later entries down, so indexes
        // kept from before are no longer valid.
        ud.DelMaterial(static_cast<size_t>(index));
        m_MaterialTotal = static_cast<int>(ud.Materials().size());
    } else {
        ud.SaveData();
    }
    // After a full removal the index is the place the entry used to have, and the quantity is 0.
    SendUpdate(XMaterialUpdateEnum::Del, index, materialID, quantity);
    return true;
}

void XMaterialMgr::AddAllMaterial(int32_t num) {
    // Goes through AddMaterial for each match, so every material added brings its own save and
    // event.
    for (const auto& [id, vo] : XMaterialVoCfgMgr::SP()->ItemTable())
        if (vo->Type() == 0) AddMaterial(id, num);
}

void XMaterialMgr::ForceUpdateMaterial(int32_t materialID) {
    int index = GetMaterialIndexByID(materialID);
    if (index < 0) return;
    // Sends the current quantity as an Add so listeners can refresh, though nothing has changed.
    // The index was just found, so GetMaterial doesn't return null here.
    SendUpdate(XMaterialUpdateEnum::Add, index, materialID, GetMaterial(index)->Quantity());
}

void XMaterialMgr::AddCertificate(int32_t num) {
    AddMaterial(CERTIFICATE_ID, num);
    XEventManager::SendEvent(XEvent::CB_Certificate, VLArgs());
}

bool XMaterialMgr::DelCertificate(int32_t num) {
    bool removed = DelMaterial(CERTIFICATE_ID, num);
    // Sent even when too few certificates were held; the return value tells whether any were
    // removed.
    XEventManager::SendEvent(XEvent::CB_Certificate, VLArgs());
    return removed;
}
