// Deep equality of the save records: nested records compare by value, not by pointer.
#include <memory>

#include "game/userdata/XMainPo.h"
#include "game/userdata/XRandomPo.h"
#include "game/userdata/XRoomPo.h"
#include "game/userdata/XTaskPo.h"

namespace {
// Two nulls are equal and a null never equals a record: once either pointer is null, comparing the
// pointers gives true only when both are. Past that test both can be dereferenced, and the
// record's own operator== decides, so two separate copies with the same content are equal.
template <typename T> bool DeepEqual(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) {
    if (!a || !b) return a == b;
    return *a == *b;
}
// Order counts: lists holding the same records in a different sequence are unequal. The pointer
// overload has to stay declared above this one, because the call on the elements resolves to it;
// null elements are therefore allowed.
template <typename T>
bool DeepEqual(const std::vector<std::shared_ptr<T>>& a, const std::vector<std::shared_ptr<T>>& b) {
    // Must come before the loop, which indexes b by the size of a.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (!DeepEqual(a[i], b[i])) return false;
    }
    return true;
}
// Works because std::map iterates in key order, so equal maps line up pair by pair. With keys {1,
// 3} against {1, 4} the sizes match and the first step passes, then 3 != 4 ends it with false. The
// mapped values need one of the overloads above.
template <typename K, typename V> bool DeepEqual(const std::map<K, V>& a, const std::map<K, V>& b) {
    if (a.size() != b.size()) return false;
    // Only ia is tested against its end; the equal sizes checked above keep ib in range.
    for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib) {
        if (ia->first != ib->first || !DeepEqual(ia->second, ib->second)) return false;
    }
    return true;
}
} // namespace

// Value() is called on both sides so that the plain numbers are compared, not the wrappers holding
// them.
bool XGlobalAttributesPo::operator==(const XGlobalAttributesPo& other) const {
    return m_FurnitureIncomeBuff.Value() == other.m_FurnitureIncomeBuff.Value() &&
           m_TeacbookIncomeBuff.Value() == other.m_TeacbookIncomeBuff.Value();
}

// The development type and times count too, so two snapshots of one teacher taken at different
// stages of development are unequal even with the same level and fragments.
bool XTeacherPo::operator==(const XTeacherPo& other) const {
    return m_TeacherID == other.m_TeacherID && m_StarLevel == other.m_StarLevel &&
           m_Fragment.Value() == other.m_Fragment.Value() && m_DevType == other.m_DevType &&
           m_DevTime == other.m_DevTime && m_DevTiming == other.m_DevTiming && m_IsWorkTask == other.m_IsWorkTask &&
           m_IsFirst == other.m_IsFirst;
}

bool XMonsterPo::operator==(const XMonsterPo& other) const {
    return m_MonsterID == other.m_MonsterID && m_TokenNum.Value() == other.m_TokenNum.Value() &&
           m_TeacbookIncomeBuff.Value() == other.m_TeacbookIncomeBuff.Value() && m_IsFirst == other.m_IsFirst;
}

bool XTokenPo::operator==(const XTokenPo& other) const {
    return m_TokenID == other.m_TokenID && m_IsFirst == other.m_IsFirst;
}

bool XTeacbookPo::operator==(const XTeacbookPo& other) const {
    return m_TeacbookID == other.m_TeacbookID && m_Level == other.m_Level && m_IsFirst == other.m_IsFirst;
}

// m_RDItems is compared with its own ==, without DeepEqual.
bool XBookRDPo::operator==(const XBookRDPo& other) const {
    return m_RDItems == other.m_RDItems && m_RDTime == other.m_RDTime && m_RDType == other.m_RDType;
}

bool XMaterialPo::operator==(const XMaterialPo& other) const {
    return m_MaterialID == other.m_MaterialID && m_Quantity.Value() == other.m_Quantity.Value();
}

bool XMarketSlotPo::operator==(const XMarketSlotPo& other) const {
    return m_MaterialID == other.m_MaterialID && m_CoolingTime == other.m_CoolingTime && m_BuyCount == other.m_BuyCount;
}

// Members that reach their records through pointers go through DeepEqual; a plain == there would
// compare addresses, and a record rebuilt from its saved text would never equal its source.
// m_Guides, m_Furnitures and m_Lottery use their own ==. The chain stops at the first difference,
// with the cheap scalar fields tested before most containers. A field added to the record must be
// added here as well, or records differing only in it pass as equal. m_LastOnlineTime takes part,
// so otherwise identical records saved at different times differ.
bool XMainPo::operator==(const XMainPo& other) const {
    return m_UUID == other.m_UUID && m_Sound == other.m_Sound && m_SchoolLevel.Value() == other.m_SchoolLevel.Value() &&
           m_Gold.Value() == other.m_Gold.Value() && m_Prestige.Value() == other.m_Prestige.Value() &&
           m_AdditionalTime.Value() == other.m_AdditionalTime.Value() && m_Hour24.Value() == other.m_Hour24.Value() &&
           m_MarketAllRefreshCount == other.m_MarketAllRefreshCount &&
           m_DailyCertificateGoldCount == other.m_DailyCertificateGoldCount &&
           m_DailyCertificateVideoCount == other.m_DailyCertificateVideoCount &&
           DeepEqual(m_GlobalAttributes, other.m_GlobalAttributes) && m_Guides == other.m_Guides &&
           DeepEqual(m_Teachers, other.m_Teachers) && DeepEqual(m_Monsters, other.m_Monsters) &&
           DeepEqual(m_Teacbooks, other.m_Teacbooks) && DeepEqual(m_Tokens, other.m_Tokens) &&
           m_Furnitures == other.m_Furnitures && DeepEqual(m_BookRD, other.m_BookRD) &&
           DeepEqual(m_Materials, other.m_Materials) && m_Lottery == other.m_Lottery &&
           DeepEqual(m_MarketSlots, other.m_MarketSlots) && m_LastOnlineTime == other.m_LastOnlineTime;
}

bool XRoomFurniturePo::operator==(const XRoomFurniturePo& other) const {
    return m_FurnitureID == other.m_FurnitureID && m_Gold.Value() == other.m_Gold.Value();
}

bool XRoomMonsterPo::operator==(const XRoomMonsterPo& other) const {
    return m_MonsterID == other.m_MonsterID && m_ClassroomDeskType == other.m_ClassroomDeskType &&
           m_Time.Value() == other.m_Time.Value();
}

// Both nested collections are compared by content, which leads to the furniture and monster
// operators above.
bool XRoomPo::operator==(const XRoomPo& other) const {
    return m_UUID == other.m_UUID && DeepEqual(m_Furnitures, other.m_Furnitures) &&
           DeepEqual(m_Monsters, other.m_Monsters);
}

// m_Teachers is compared with its own ==, unlike m_TaskWorks in the record below, whose entries
// need DeepEqual.
bool XTaskWorkPo::operator==(const XTaskWorkPo& other) const {
    return m_TaskID == other.m_TaskID && m_TaskTime == other.m_TaskTime && m_TaskState == other.m_TaskState &&
           m_IsSpeed == other.m_IsSpeed && m_Teachers == other.m_Teachers;
}

bool XTaskPo::operator==(const XTaskPo& other) const {
    return m_UUID == other.m_UUID && m_TaskWorkCount == other.m_TaskWorkCount &&
           DeepEqual(m_TaskWorks, other.m_TaskWorks);
}

bool XRandomTeacherWeightPo::operator==(const XRandomTeacherWeightPo& other) const {
    return m_TeacherID == other.m_TeacherID && m_Weight == other.m_Weight;
}

// The seed alone is not enough: two records with the same seed but a different m_RandomState are
// unequal.
bool XRandomTeacherPo::operator==(const XRandomTeacherPo& other) const {
    return m_RandomSeed == other.m_RandomSeed && m_RandomState == other.m_RandomState &&
           DeepEqual(m_TeacherLevels, other.m_TeacherLevels);
}

bool XRandomPo::operator==(const XRandomPo& other) const {
    return m_UUID == other.m_UUID && DeepEqual(m_RandomTeacherPo, other.m_RandomTeacherPo);
}
