// Owner of the room record at run time, with the computed data of the monster at each classroom
// desk and the tokens the room shows. Its save check is a 0.1-second timer. Created by
// player-data start-up; main thread only.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/utility/VLSingleton.h"
#include "game/userdata/XRoomUD.h"

class XMonsterCData;
class XTokenPo;

class XRoomDataMgr : public VLSingleton<XRoomDataMgr> {
public:
    static constexpr float SAVE_CHECK_INTERVAL = 0.1f;

    static XRoomUD* RoomUD() { return Exists() ? SP()->m_RoomUD.get() : nullptr; }

    void Init();
    void SaveCheck(float dt);

    void AddMonsterCData(int32_t classroomDeskType, std::shared_ptr<XMonsterCData> data);
    void RemoveMonsterCData(int32_t classroomDeskType) { m_MonsterCData.erase(classroomDeskType); }
    std::shared_ptr<XMonsterCData> GetMonsterCData(int32_t classroomDeskType) const;
    std::vector<std::shared_ptr<XTokenPo>>& MonsterTokens() { return m_MonsterTokens; }

private:
    friend class VLSingleton<XRoomDataMgr>;
    XRoomDataMgr() = default;
    ~XRoomDataMgr();

    std::unique_ptr<XRoomUD> m_RoomUD;
    std::map<int32_t, std::shared_ptr<XMonsterCData>> m_MonsterCData;
    std::vector<std::shared_ptr<XTokenPo>> m_MonsterTokens;
    int m_FlushId = 0;
};
