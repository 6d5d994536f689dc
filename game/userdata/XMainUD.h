// The data-layer API over the main record: every change the commands make goes through one of
// these operations, which updates the record and marks it dirty (the main data manager's save
// check then hands it to the writer). Gold and prestige changes announce the new value.
// Owned by XMainDataMgr; main thread only.
#pragma once

#include <memory>

#include "game/userdata/XMainPo.h"

class XMainUD {
public:
    static constexpr const char* FILE_NAME = "XMainData.vl";

    explicit XMainUD(std::shared_ptr<XMainPo> po) : m_Po(std::move(po)) {}

    bool AddFurniture(int32_t furnitureID);
    void AddMonster(int32_t monsterID);
    void AddToken(std::shared_ptr<XTokenPo> tokenPo);
    void AddTeacher(std::shared_ptr<XTeacherPo> teacherPo);
    void AddTeacherLottery(std::vector<int32_t> data);
    void AddMarketSlot(std::shared_ptr<XMarketSlotPo> marketSlotPo);
    void AddMaterial(std::shared_ptr<XMaterialPo> materialPo);
    void AddTeacbook(std::shared_ptr<XTeacbookPo> teacbookPo);
    void AddBookRD(int32_t officeDeskType, std::shared_ptr<XBookRDPo> bookRDPo);
    void DelMaterial(size_t index);
    void DelBookRD(int32_t officeDeskType);
    void TeacherLotteryClear();
    void CalculateTeacherFragment(int32_t teacherID, int32_t value);
    void CalculateGold(int64_t value);
    void CalculatePrestige(int64_t value);
    void UpgradeTeacher(int32_t teacherID);
    void UpdateGuide(const std::string& group, int32_t guideID);

    void SetSound(bool value);
    void SetDailyCertificateGoldCount(int32_t value);
    void SetDailyCertificateVideoCount(int32_t value);
    void SetHour24(int64_t value);
    void SetSchoolLevel(int32_t value);
    void SetMarketAllRefreshCount(int32_t value);
    void SetAdditionalTime(int64_t value);
    // Keeps the running clock in the record without marking it dirty: every save carries the
    // latest second, and the clock marks it dirty now and then so that an idle game keeps it.
    void StampOnline(int64_t now) { m_Po->m_LastOnlineTime = now; }

    void SaveData() { m_IsDirty = true; }
    // Serialises the record now and hands it to the writer; clears the dirty flag.
    void ThreadSaveData();

    int64_t Gold() const { return m_Po->Gold(); }
    int64_t Prestige() const { return m_Po->Prestige(); }
    int32_t SchoolLevel() const { return m_Po->SchoolLevel(); }
    int64_t Hour24() const { return m_Po->Hour24(); }
    int64_t AdditionalTime() const { return m_Po->AdditionalTime(); }
    int64_t LastOnlineTime() const { return m_Po->LastOnlineTime(); }
    int32_t MarketAllRefreshCount() const { return m_Po->MarketAllRefreshCount(); }
    bool Sound() const { return m_Po->Sound(); }
    int32_t DailyCertificateGoldCount() const { return m_Po->DailyCertificateGoldCount(); }
    int32_t DailyCertificateVideoCount() const { return m_Po->DailyCertificateVideoCount(); }
    const std::string& UUID() const { return m_Po->UUID(); }
    bool IsDirty() const { return m_IsDirty; }
    const std::shared_ptr<XGlobalAttributesPo>& GlobalAttributes() const { return m_Po->GlobalAttributes(); }
    const std::map<std::string, int32_t>& Guides() const { return m_Po->Guides(); }
    const std::map<std::string, std::shared_ptr<XTeacherPo>>& Teachers() const { return m_Po->Teachers(); }
    const std::map<std::string, std::shared_ptr<XMonsterPo>>& Monsters() const { return m_Po->Monsters(); }
    const std::map<std::string, std::shared_ptr<XTeacbookPo>>& Teacbooks() const { return m_Po->Teacbooks(); }
    const std::map<std::string, std::shared_ptr<XBookRDPo>>& BookRD() const { return m_Po->BookRD(); }
    const std::vector<std::shared_ptr<XTokenPo>>& Tokens() const { return m_Po->Tokens(); }
    const std::vector<std::shared_ptr<XMaterialPo>>& Materials() const { return m_Po->Materials(); }
    const std::vector<int32_t>& Lottery() const { return m_Po->Lottery(); }
    const std::vector<std::shared_ptr<XMarketSlotPo>>& MarketSlots() const { return m_Po->MarketSlots(); }

    std::shared_ptr<XMonsterPo> GetMonsterPo(int32_t monsterID) const;
    std::shared_ptr<XTeacherPo> GetTeacherPo(int32_t teacherID) const;
    std::shared_ptr<XTeacbookPo> GetTeacbookPo(int32_t teacbookID) const;
    std::shared_ptr<XBookRDPo> GetBookRDPo(int32_t officeDeskType) const;
    bool HasFurniture(int32_t furnitureID) const { return m_Po->Furnitures().count(furnitureID) > 0; }
    bool HasMonster(int32_t monsterID) const { return GetMonsterPo(monsterID) != nullptr; }
    bool HasTeacher(int32_t teacherID) const { return GetTeacherPo(teacherID) != nullptr; }
    bool HasTeacbook(int32_t teacbookID) const { return GetTeacbookPo(teacbookID) != nullptr; }
    bool HasBookRD(int32_t officeDeskType) const { return GetBookRDPo(officeDeskType) != nullptr; }

    const XMainPo& Po() const { return *m_Po; }

private:
    std::shared_ptr<XMainPo> m_Po;
    bool m_IsDirty = false;
};
