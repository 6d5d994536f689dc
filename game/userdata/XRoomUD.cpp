/*
 * Changes and queries the room record. Changes to a slot go through Slot, which throws on an
 * unknown type before anything is modified, while the lookups return null or false instead. Each
 * change sets the dirty flag, and ThreadSaveData turns the record into text, hands it to the data
 * manager and clears the flag.
 */
#include "game/userdata/XRoomUD.h"

#include "game/userdata/XSaturate.h"
#include <stdexcept>

#include "game/userdata/XDataManager.h"
#include "game/userdata/XUserDataJson.h"

XRoomFurniturePo& XRoomUD::Slot(int32_t furnitureType) const {
    // Slots are keyed by the decimal text of the type, so type 3 is found under "3".
    auto it = m_Po->m_Furnitures.find(std::to_string(furnitureType));
    if (it == m_Po->m_Furnitures.end() || !it->second)
        throw std::invalid_argument("the room has no furniture slot " + std::to_string(furnitureType));
    return *it->second;
}

void XRoomUD::FurnitureChange(int32_t furnitureType, int32_t furnitureID) {
    Slot(furnitureType).SetFurnitureID(furnitureID);
    m_IsDirty = true;
}

void XRoomUD::FurnitureAddGold(int32_t furnitureType, int64_t gold) {
    auto& slot = Slot(furnitureType);
    slot.SetGold(XSaturate::Add(slot.Gold(), gold));
    m_IsDirty = true;
}

// Reads the gold before zeroing it and returns it, so the caller must credit the amount: the slot
// no longer holds it.
int64_t XRoomUD::FurnitureCollectGold(int32_t furnitureType) {
    auto& slot = Slot(furnitureType);
    int64_t gold = slot.Gold();
    slot.SetGold(0);
    m_IsDirty = true;
    return gold;
}

void XRoomUD::AddRoomMonsterPo(std::shared_ptr<XRoomMonsterPo> monsterPo) {
    m_Po->m_Monsters.push_back(std::move(monsterPo));
    m_IsDirty = true;
}

void XRoomUD::RemoveRoomMonsterPo(int32_t classroomDeskType) {
    auto& list = m_Po->m_Monsters;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if ((*it)->ClassroomDeskType() == classroomDeskType) {
            // erase invalidates the iterator, so the loop ends here; a desk without a monster
            // leaves the record and the flag untouched.
            list.erase(it);
            m_IsDirty = true;
            return;
        }
    }
}

void XRoomUD::ThreadSaveData() {
    XDataManager::SP()->SaveData({FILE_NAME, XUserDataJson::ToText(*m_Po)});
    m_IsDirty = false;
}

std::shared_ptr<XRoomMonsterPo> XRoomUD::GetMonsterPo(int32_t classroomDeskType) const {
    for (const auto& m : m_Po->Monsters()) {
        if (m->ClassroomDeskType() == classroomDeskType) return m;
    }
    return nullptr;
}

bool XRoomUD::IsFurniture(int32_t furnitureType, int32_t furnitureID) const {
    auto f = GetFurniturePo(furnitureType);
    return f && f->FurnitureID() == furnitureID;
}

std::shared_ptr<XRoomFurniturePo> XRoomUD::GetFurniturePo(int32_t furnitureType) const {
    auto it = m_Po->Furnitures().find(std::to_string(furnitureType));
    return it == m_Po->Furnitures().end() ? nullptr : it->second;
}
