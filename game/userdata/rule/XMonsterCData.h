// The computing record of one seated monster: its seat and desk records, its player and
// configuration records and its income attributes; a tap goes through TouchAttack. Created by
// the room's monster (or the sit command), registered with the room data manager by desk type,
// removed when the monster leaves. Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "game/userdata/rule/XAttackResultVo.h"
#include "game/userdata/rule/XMonsterGoldAttr.h"

class XRoomMonsterPo;
class XRoomFurniturePo;
class XMonsterPo;
class XMonsterVo;

class XMonsterCData : public std::enable_shared_from_this<XMonsterCData> {
public:
    XMonsterCData() : m_MonsterAttr(std::make_shared<XMonsterGoldAttr>()) {}

    // Looks up the seat and the desk of that classroom desk; false when there is no seat.
    bool Init(int32_t classroomDeskType);
    bool Init(int32_t classroomDeskType, std::shared_ptr<XRoomMonsterPo> roomMonsterPo,
              std::shared_ptr<XRoomFurniturePo> furniturePo);

    const XAttackResultVo& TouchAttack();
    // The outcome of the last tap (level and gold), for the tap effects.
    const XAttackResultVo& LastAttack() const { return m_AttackResultVo; }
    // Seconds studied so far.
    int64_t CurTime() const;

    const std::shared_ptr<XMonsterPo>& MonsterPo() const { return m_MonsterPo; }
    const std::shared_ptr<XMonsterGoldAttr>& MonsterAttr() const { return m_MonsterAttr; }
    const XMonsterVo* MonsterVo() const { return m_MonsterVo; }
    const std::shared_ptr<XRoomMonsterPo>& RoomMonsterPo() const { return m_RoomMonsterPo; }
    bool IsReady() const { return m_IsReady; }

private:
    std::shared_ptr<XRoomMonsterPo> m_RoomMonsterPo;
    std::shared_ptr<XRoomFurniturePo> m_FurniturePo;
    std::shared_ptr<XMonsterPo> m_MonsterPo;
    const XMonsterVo* m_MonsterVo = nullptr;
    std::shared_ptr<XMonsterGoldAttr> m_MonsterAttr;
    XAttackResultVo m_AttackResultVo;
    int32_t m_DeskType = 0;
    bool m_IsReady = false;
};
