// The main save record ("XMainData.vl") and the records nested in it. The main data manager
// owns them; screens and commands read them, and only the wrappers and managers of the
// player data change the top-level collections. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/userdata/XObscured.h"

// These names are declared here for the friend lines below. The first two may touch the fields of
// each record in this header; the last two have that access to XMainPo alone.
class XUserDataJson;
class XUserDataFactroy;
class XMainUD;
class XMainDataMgr;

// XMainPo holds this through a shared pointer, so a setter called through GlobalAttributes()
// changes the saved record in place. The setters know nothing of the dirty flag in XMainUD, and
// such a change alone does not trigger a save.
class XGlobalAttributesPo {
public:
    int64_t FurnitureIncomeBuff() const { return m_FurnitureIncomeBuff; }
    int64_t TeacbookIncomeBuff() const { return m_TeacbookIncomeBuff; }
    void SetFurnitureIncomeBuff(int64_t value) { m_FurnitureIncomeBuff = value; }
    void SetTeacbookIncomeBuff(int64_t value) { m_TeacbookIncomeBuff = value; }

    bool operator==(const XGlobalAttributesPo& other) const;

private:
    friend class XUserDataJson;
    friend class XUserDataFactroy;
    // With no initialiser here, the starting value comes from the default constructor of
    // VLObscuredInt64. The accessors convert to and from plain int64_t, so callers never handle
    // the wrapper type.
    VLObscuredInt64 m_FurnitureIncomeBuff; // sum of the income of bought furniture
    VLObscuredInt64 m_TeacbookIncomeBuff;  // global bonus from textbooks
};

// One teacher's progress, stored in XMainPo under the decimal text of its id. Lookups hand out the
// shared record itself, not a copy, so a setter used on the result is seen by each holder of the
// pointer.
class XTeacherPo {
public:
    int32_t TeacherID() const { return m_TeacherID; }
    int32_t StarLevel() const { return m_StarLevel; }
    int32_t Fragment() const { return m_Fragment; }
    int32_t DevType() const { return m_DevType; }
    int64_t DevTime() const { return m_DevTime; }
    int64_t DevTiming() const { return m_DevTiming; }
    bool IsWorkTask() const { return m_IsWorkTask; }
    bool IsFirst() const { return m_IsFirst; }
    void SetTeacherID(int32_t value) { m_TeacherID = value; }
    void SetStarLevel(int32_t value) { m_StarLevel = value; }
    void SetFragment(int32_t value) { m_Fragment = value; }
    void SetDevType(int32_t value) { m_DevType = value; }
    void SetDevTime(int64_t value) { m_DevTime = value; }
    void SetDevTiming(int64_t value) { m_DevTiming = value; }
    void SetIsWorkTask(bool value) { m_IsWorkTask = value; }
    void SetIsFirst(bool value) { m_IsFirst = value; }

    bool operator==(const XTeacherPo& other) const;

private:
    friend class XUserDataJson;
    friend class XUserDataFactroy;
    // Set this before XMainUD::AddTeacher, which builds the map key from it. A record added as 7
    // sits under "7", and changing the id afterwards leaves it there, where a lookup of the new id
    // will not find it.
    int32_t m_TeacherID = 0;
    int32_t m_StarLevel = 0;    // 0 at unlock, +1 per upgrade
    VLObscuredInt32 m_Fragment; // fragments held
    int32_t m_DevType = 0;      // what the teacher is busy with: research or work
    int64_t m_DevTime = 0;
    int64_t m_DevTiming = 0;
    bool m_IsWorkTask = false;
    bool m_IsFirst = false; // not yet seen by the player
};

// XMainUD::AddMonster creates one with only the id and the first-seen flag set, leaving the other
// fields at their defaults. XMainDataMgr::CreateDefaultMonsterPo returns one that is not put in
// the save and has the flag off.
class XMonsterPo {
public:
    int32_t MonsterID() const { return m_MonsterID; }
    int32_t TokenNum() const { return m_TokenNum; }
    int64_t TeacbookIncomeBuff() const { return m_TeacbookIncomeBuff; }
    bool IsFirst() const { return m_IsFirst; }
    void SetMonsterID(int32_t value) { m_MonsterID = value; }
    void SetTokenNum(int32_t value) { m_TokenNum = value; }
    void SetTeacbookIncomeBuff(int64_t value) { m_TeacbookIncomeBuff = value; }
    void SetIsFirst(bool value) { m_IsFirst = value; }

    bool operator==(const XMonsterPo& other) const;

private:
    friend class XUserDataJson;
    friend class XUserDataFactroy;
    int32_t m_MonsterID = 0;
    VLObscuredInt32 m_TokenNum;
    VLObscuredInt64 m_TeacbookIncomeBuff; // income bonus from textbooks
    bool m_IsFirst = false;
};

// Tokens live in a list rather than a keyed map, so nothing in the record itself prevents two with
// the same id. XMainDataMgr::AddToken keeps them unique through its own set of ids.
class XTokenPo {
public:
    int32_t TokenID() const { return m_TokenID; }
    bool IsFirst() const { return m_IsFirst; }
    void SetTokenID(int32_t value) { m_TokenID = value; }
    void SetIsFirst(bool value) { m_IsFirst = value; }

    bool operator==(const XTokenPo& other) const;

private:
    friend class XUserDataJson;
    friend class XUserDataFactroy;
    int32_t m_TokenID = 0;
    bool m_IsFirst = false;
};

// Stored under the decimal text of TeacbookID, so the id must be final before the record is added.
// Adding another with the same id replaces this one, level included.
class XTeacbookPo {
public:
    int32_t TeacbookID() const { return m_TeacbookID; }
    int32_t Level() const { return m_Level; }
    bool IsFirst() const { return m_IsFirst; }
    void SetTeacbookID(int32_t value) { m_TeacbookID = value; }
    void SetLevel(int32_t value) { m_Level = value; }
    void SetIsFirst(bool value) { m_IsFirst = value; }

    bool operator==(const XTeacbookPo& other) const;

private:
    friend class XUserDataJson;
    friend class XUserDataFactroy;
    int32_t m_TeacbookID = 0;
    int32_t m_Level = 0;
    bool m_IsFirst = false;
};

// The record does not say which desk it belongs to; only its key in XMainPo::m_BookRD does. Code
// that passes one around must carry the desk type beside it.
class XBookRDPo {
public:
    const std::vector<int32_t>& RDItems() const { return m_RDItems; }
    int64_t RDTime() const { return m_RDTime; }
    int32_t RDType() const { return m_RDType; }
    // Taken by value and moved, so a caller that gives up its vector avoids a copy of the
    // elements.
    void SetRDItems(std::vector<int32_t> value) { m_RDItems = std::move(value); }
    void SetRDTime(int64_t value) { m_RDTime = value; }
    void SetRDType(int32_t value) { m_RDType = value; }

    bool operator==(const XBookRDPo& other) const;

private:
    friend class XUserDataJson;
    friend class XUserDataFactroy;
    std::vector<int32_t> m_RDItems; // the research inputs
    int64_t m_RDTime = 0;
    int32_t m_RDType = 0; // research state
};

// Entries are addressed by position when removed, not by id. Deleting index 1 of three moves the
// old index 2 down to 1, so positions remembered from before a removal no longer fit.
class XMaterialPo {
public:
    int32_t MaterialID() const { return m_MaterialID; }
    int32_t Quantity() const { return m_Quantity; }
    void SetMaterialID(int32_t value) { m_MaterialID = value; }
    void SetQuantity(int32_t value) { m_Quantity = value; }

    bool operator==(const XMaterialPo& other) const;

private:
    friend class XUserDataJson;
    friend class XUserDataFactroy;
    int32_t m_MaterialID = 0;
    VLObscuredInt32 m_Quantity;
};

class XMarketSlotPo {
public:
    int32_t MaterialID() const { return m_MaterialID; }
    int64_t CoolingTime() const { return m_CoolingTime; }
    int32_t BuyCount() const { return m_BuyCount; }
    void SetMaterialID(int32_t value) { m_MaterialID = value; }
    void SetCoolingTime(int64_t value) { m_CoolingTime = value; }
    void SetBuyCount(int32_t value) { m_BuyCount = value; }

    bool operator==(const XMarketSlotPo& other) const;

private:
    friend class XUserDataJson;
    friend class XUserDataFactroy;
    // A new slot starts empty and not cooling through the two -1 defaults. Code that tests these
    // fields against 0 would take a fresh slot for a filled or cooling one.
    int32_t m_MaterialID = -1;  // -1 when empty
    int64_t m_CoolingTime = -1; // -1 when not cooling
    int32_t m_BuyCount = 0;
};

// Top-level values have getters only, so they change through the friend classes. The const on the
// collections does not reach the records behind the shared pointers: a reader can still alter a
// teacher in place, without the dirty flag being set. Copying an XMainPo copies those pointers
// too, so both copies then share their nested records.
class XMainPo {
public:
    const std::string& UUID() const { return m_UUID; }
    bool Sound() const { return m_Sound; }
    int32_t SchoolLevel() const { return m_SchoolLevel; }
    int64_t Gold() const { return m_Gold; }
    int64_t Prestige() const { return m_Prestige; }
    int64_t AdditionalTime() const { return m_AdditionalTime; }
    int64_t Hour24() const { return m_Hour24; }
    int32_t MarketAllRefreshCount() const { return m_MarketAllRefreshCount; }
    int32_t DailyCertificateGoldCount() const { return m_DailyCertificateGoldCount; }
    int32_t DailyCertificateVideoCount() const { return m_DailyCertificateVideoCount; }
    const std::shared_ptr<XGlobalAttributesPo>& GlobalAttributes() const { return m_GlobalAttributes; }
    const std::map<std::string, int32_t>& Guides() const { return m_Guides; }
    const std::map<std::string, std::shared_ptr<XTeacherPo>>& Teachers() const { return m_Teachers; }
    const std::map<std::string, std::shared_ptr<XMonsterPo>>& Monsters() const { return m_Monsters; }
    const std::map<std::string, std::shared_ptr<XTeacbookPo>>& Teacbooks() const { return m_Teacbooks; }
    const std::vector<std::shared_ptr<XTokenPo>>& Tokens() const { return m_Tokens; }
    const std::set<int32_t>& Furnitures() const { return m_Furnitures; }
    const std::map<std::string, std::shared_ptr<XBookRDPo>>& BookRD() const { return m_BookRD; }
    const std::vector<std::shared_ptr<XMaterialPo>>& Materials() const { return m_Materials; }
    const std::vector<int32_t>& Lottery() const { return m_Lottery; }
    const std::vector<std::shared_ptr<XMarketSlotPo>>& MarketSlots() const { return m_MarketSlots; }
    int64_t LastOnlineTime() const { return m_LastOnlineTime; }

    bool operator==(const XMainPo& other) const;

private:
    friend class XUserDataJson;
    friend class XUserDataFactroy;
    friend class XMainUD;
    friend class XMainDataMgr;
    std::string m_UUID;   // device identifier of the device that created the record
    bool m_Sound = false; // true when music and sounds are muted
    VLObscuredInt32 m_SchoolLevel;
    VLObscuredInt64 m_Gold;
    VLObscuredInt64 m_Prestige;
    VLObscuredInt64 m_AdditionalTime; // time of the last claim of the additional reward
    // XMainDataMgr::UpdateHour24 moves this on by one day at a time from its stored value.
    VLObscuredInt64 m_Hour24;         // start of the current game day
    int32_t m_MarketAllRefreshCount = 0;
    int32_t m_DailyCertificateGoldCount = 0;
    int32_t m_DailyCertificateVideoCount = 0;
    // Created together with the record, so a new XMainPo has its own attributes object and not a
    // null pointer.
    std::shared_ptr<XGlobalAttributesPo> m_GlobalAttributes = std::make_shared<XGlobalAttributesPo>();
    std::map<std::string, int32_t> m_Guides; // guide group -> last saved step id
    // Keys are text, so iteration follows text order: "10" comes before "9". Sort by the record's
    // id where numeric order matters.
    std::map<std::string, std::shared_ptr<XTeacherPo>> m_Teachers;
    std::map<std::string, std::shared_ptr<XMonsterPo>> m_Monsters;
    std::map<std::string, std::shared_ptr<XTeacbookPo>> m_Teacbooks;
    // Kept in the order in which the tokens were added.
    std::vector<std::shared_ptr<XTokenPo>> m_Tokens;
    std::set<int32_t> m_Furnitures;                             // written as one "|"-joined text
    std::map<std::string, std::shared_ptr<XBookRDPo>> m_BookRD; // office-desk type -> running research
    std::vector<std::shared_ptr<XMaterialPo>> m_Materials;
    // XMainUD replaces this list as a whole and clears it as a whole; a new draw is not appended
    // to an earlier one.
    std::vector<int32_t> m_Lottery;                            // drawn results awaiting confirmation
    // The position is the slot's identity, as the record holds no slot number. Slots must
    // therefore be added in order.
    std::vector<std::shared_ptr<XMarketSlotPo>> m_MarketSlots; // in slot order
    // The last clock second the game was running, for the away summary; 0 when not known yet
    // (a first start, or a save from before the field existed).
    int64_t m_LastOnlineTime = 0;
};
