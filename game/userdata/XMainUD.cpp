/*
 * Applies changes to the main record in memory and turns the record into save text. The mutators
 * write to the shared XMainPo and raise the dirty flag, which XMainDataMgr::SaveCheck reads to
 * decide on a save. ThreadSaveData then hands the text to XDataManager and lowers the flag. Gold
 * and prestige changes also send an event with the new total. A record changed through a pointer
 * from a getter bypasses the flag.
 */
#include "game/userdata/XMainUD.h"

#include "game/event/XEventManager.h"
#include "game/userdata/XDataManager.h"
#include "game/userdata/XSaturate.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/XUserDataJson.h"

namespace {
// Dictionaries of player records are keyed by the decimal text of the id.
std::string Key(int32_t id) { return std::to_string(id); }

// Gives null for an unknown id; otherwise the caller shares ownership of the stored record and its
// changes go into the next save.
template <typename T> std::shared_ptr<T> Find(const std::map<std::string, std::shared_ptr<T>>& map, int32_t id) {
    auto it = map.find(Key(id));
    return it == map.end() ? nullptr : it->second;
}
} // namespace

bool XMainUD::AddFurniture(int32_t furnitureID) {
    // insert reports whether the id was new, so a repeat purchase returns false and causes no
    // save.
    if (!m_Po->m_Furnitures.insert(furnitureID).second) return false;
    m_IsDirty = true;
    return true;
}

void XMainUD::AddMonster(int32_t monsterID) {
    // Keeps the existing record, which the assignment below would replace with a blank one.
    if (HasMonster(monsterID)) return;
    auto m = std::make_shared<XMonsterPo>();
    m->SetMonsterID(monsterID);
    m->SetIsFirst(true);
    m_Po->m_Monsters[Key(monsterID)] = m;
    m_IsDirty = true;
}

void XMainUD::AddToken(std::shared_ptr<XTokenPo> tokenPo) {
    m_Po->m_Tokens.push_back(std::move(tokenPo));
    m_IsDirty = true;
}

void XMainUD::AddTeacher(std::shared_ptr<XTeacherPo> teacherPo) {
    // The key is read while the pointer still holds the record, as the move empties it.
    std::string key = Key(teacherPo->TeacherID());
    m_Po->m_Teachers[key] = std::move(teacherPo);
    m_IsDirty = true;
}

void XMainUD::AddTeacherLottery(std::vector<int32_t> data) {
    m_Po->m_Lottery = std::move(data);
    m_IsDirty = true;
}

void XMainUD::AddMarketSlot(std::shared_ptr<XMarketSlotPo> marketSlotPo) {
    m_Po->m_MarketSlots.push_back(std::move(marketSlotPo));
    m_IsDirty = true;
}

void XMainUD::AddMaterial(std::shared_ptr<XMaterialPo> materialPo) {
    m_Po->m_Materials.push_back(std::move(materialPo));
    m_IsDirty = true;
}

void XMainUD::AddTeacbook(std::shared_ptr<XTeacbookPo> teacbookPo) {
    std::string key = Key(teacbookPo->TeacbookID());
    m_Po->m_Teacbooks[key] = std::move(teacbookPo);
    m_IsDirty = true;
}

void XMainUD::AddBookRD(int32_t officeDeskType, std::shared_ptr<XBookRDPo> bookRDPo) {
    // Each desk type has room for one research; a second one replaces the first.
    m_Po->m_BookRD[Key(officeDeskType)] = std::move(bookRDPo);
    m_IsDirty = true;
}

void XMainUD::DelMaterial(size_t index) {
    auto& list = m_Po->m_Materials;
    // Erasing past the end of a vector is undefined, so it is refused first. A -1 converted to
    // size_t becomes huge and is caught here as well.
    if (index >= list.size()) throw std::out_of_range("DelMaterial: no material entry at " + std::to_string(index));
    list.erase(list.begin() + static_cast<long>(index));
    m_IsDirty = true;
}

void XMainUD::DelBookRD(int32_t officeDeskType) {
    // Erasing an absent key does nothing, though the record is still marked for saving.
    m_Po->m_BookRD.erase(Key(officeDeskType));
    m_IsDirty = true;
}

void XMainUD::TeacherLotteryClear() {
    m_Po->m_Lottery.clear();
    m_IsDirty = true;
}

void XMainUD::CalculateTeacherFragment(int32_t teacherID, int32_t value) {
    auto t = GetTeacherPo(teacherID);
    if (!t) return;
    // The value is a change, not a total: 10 held and -3 leaves 7.
    t->SetFragment(t->Fragment() + value);
    m_IsDirty = true;
}

void XMainUD::CalculateGold(int64_t value) {
    m_Po->m_Gold = XSaturate::Add(m_Po->Gold(), value);
    m_IsDirty = true;
    // Listeners get the new total, not the change, and run after the record is updated and marked
    // dirty.
    XEventManager::SendEvent(XEvent::CB_Gold, VLArgs::Of(static_cast<int64_t>(m_Po->Gold())));
}

void XMainUD::CalculatePrestige(int64_t value) {
    m_Po->m_Prestige = XSaturate::Add(m_Po->Prestige(), value);
    m_IsDirty = true;
    XEventManager::SendEvent(XEvent::CB_Prestige, VLArgs::Of(static_cast<int64_t>(m_Po->Prestige())));
}

void XMainUD::UpgradeTeacher(int32_t teacherID) {
    auto t = GetTeacherPo(teacherID);
    if (!t) return;
    t->SetStarLevel(t->StarLevel() + 1);
    m_IsDirty = true;
}

void XMainUD::UpdateGuide(const std::string& group, int32_t guideID) {
    m_Po->m_Guides[group] = guideID;
    m_IsDirty = true;
}

void XMainUD::SetSound(bool value) {
    // Setting the same value again costs no save; true means muted.
    if (m_Po->m_Sound == value) return;
    m_Po->m_Sound = value;
    m_IsDirty = true;
}

void XMainUD::SetDailyCertificateGoldCount(int32_t value) {
    if (m_Po->m_DailyCertificateGoldCount == value) return;
    m_Po->m_DailyCertificateGoldCount = value;
    m_IsDirty = true;
}

void XMainUD::SetDailyCertificateVideoCount(int32_t value) {
    if (m_Po->m_DailyCertificateVideoCount == value) return;
    m_Po->m_DailyCertificateVideoCount = value;
    m_IsDirty = true;
}

void XMainUD::SetHour24(int64_t value) {
    // No comparison here, so even an unchanged value marks the record dirty.
    m_Po->m_Hour24 = value;
    m_IsDirty = true;
}

void XMainUD::SetSchoolLevel(int32_t value) {
    m_Po->m_SchoolLevel = value;
    m_IsDirty = true;
}

void XMainUD::SetMarketAllRefreshCount(int32_t value) {
    m_Po->m_MarketAllRefreshCount = value;
    m_IsDirty = true;
}

void XMainUD::SetAdditionalTime(int64_t value) {
    m_Po->m_AdditionalTime = value;
    m_IsDirty = true;
}

void XMainUD::ThreadSaveData() {
    // The text is built before the hand-over, so the writer never reads the live record. If
    // SaveData throws because Init has not run, the flag below stays raised and the change is not
    // forgotten.
    XDataManager::SP()->SaveData({FILE_NAME, XUserDataJson::ToText(*m_Po)});
    m_IsDirty = false;
}

// Callers must check these lookups for null, as CalculateTeacherFragment and UpgradeTeacher do.
std::shared_ptr<XMonsterPo> XMainUD::GetMonsterPo(int32_t monsterID) const { return Find(m_Po->Monsters(), monsterID); }
std::shared_ptr<XTeacherPo> XMainUD::GetTeacherPo(int32_t teacherID) const { return Find(m_Po->Teachers(), teacherID); }
std::shared_ptr<XTeacbookPo> XMainUD::GetTeacbookPo(int32_t teacbookID) const {
    return Find(m_Po->Teacbooks(), teacbookID);
}
std::shared_ptr<XBookRDPo> XMainUD::GetBookRDPo(int32_t officeDeskType) const {
    return Find(m_Po->BookRD(), officeDeskType);
}
