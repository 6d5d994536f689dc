// The room save record ("XRoomData.vl"): the furniture in each slot and the seated monsters.
// Owned by the room data manager, changed only through XRoomUD. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/userdata/XObscured.h"

class XUserDataJson;
class XUserDataFactroy;
class XRoomUD;

class XRoomFurniturePo {
public:
    int32_t FurnitureID() const { return m_FurnitureID; }
    int64_t Gold() const { return m_Gold; }
    void SetFurnitureID(int32_t value) { m_FurnitureID = value; }
    void SetGold(int64_t value) { m_Gold = value; }

    bool operator==(const XRoomFurniturePo& other) const;

private:
    friend class XUserDataJson;
    friend class XUserDataFactroy;
    int32_t m_FurnitureID = 0;
    VLObscuredInt64 m_Gold; // gold waiting to be collected
};

class XRoomMonsterPo {
public:
    int32_t MonsterID() const { return m_MonsterID; }
    int32_t ClassroomDeskType() const { return m_ClassroomDeskType; }
    int64_t Time() const { return m_Time; }
    void SetMonsterID(int32_t value) { m_MonsterID = value; }
    void SetClassroomDeskType(int32_t value) { m_ClassroomDeskType = value; }
    void SetTime(int64_t value) { m_Time = value; }

    bool operator==(const XRoomMonsterPo& other) const;

private:
    friend class XUserDataJson;
    friend class XUserDataFactroy;
    int32_t m_MonsterID = 0;
    int32_t m_ClassroomDeskType = 0; // the desk's slot type
    VLObscuredInt64 m_Time;          // when the monster sat down
};

class XRoomPo {
public:
    const std::string& UUID() const { return m_UUID; }
    const std::map<std::string, std::shared_ptr<XRoomFurniturePo>>& Furnitures() const { return m_Furnitures; }
    const std::vector<std::shared_ptr<XRoomMonsterPo>>& Monsters() const { return m_Monsters; }

    bool operator==(const XRoomPo& other) const;

private:
    friend class XUserDataJson;
    friend class XUserDataFactroy;
    friend class XRoomUD;
    std::string m_UUID;
    std::map<std::string, std::shared_ptr<XRoomFurniturePo>> m_Furnitures; // slot type -> placed furniture
    std::vector<std::shared_ptr<XRoomMonsterPo>> m_Monsters;               // seated monsters, at most one per desk
};
