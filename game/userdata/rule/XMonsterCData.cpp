#include "game/userdata/rule/XMonsterCData.h"

#include "game/userdata/XSaturate.h"
#include <algorithm>

#include "game/config/XMonsterVoCfgMgr.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XRoomDataMgr.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/rule/XCalculateMonsterGold.h"

bool XMonsterCData::Init(int32_t classroomDeskType) {
    XRoomUD* room = XRoomDataMgr::RoomUD();
    if (!room) return false;
    auto seat = room->GetMonsterPo(classroomDeskType);
    auto desk = room->GetFurniturePo(classroomDeskType);
    if (!seat || !desk) return false;
    return Init(classroomDeskType, seat, desk);
}

bool XMonsterCData::Init(int32_t classroomDeskType, std::shared_ptr<XRoomMonsterPo> roomMonsterPo,
                         std::shared_ptr<XRoomFurniturePo> furniturePo) {
    if (m_IsReady) return true;
    if (!roomMonsterPo || !furniturePo) return false;
    m_DeskType = classroomDeskType;
    m_RoomMonsterPo = std::move(roomMonsterPo);
    m_FurniturePo = std::move(furniturePo);
    m_MonsterVo = XMonsterVoCfgMgr::SP()->GetConfig(m_RoomMonsterPo->MonsterID());
    XMainUD* ud = XMainDataMgr::MainUD();
    m_MonsterPo = ud ? ud->GetMonsterPo(m_RoomMonsterPo->MonsterID()) : nullptr;
    if (!m_MonsterPo) m_MonsterPo = XMainDataMgr::CreateDefaultMonsterPo(m_RoomMonsterPo->MonsterID());
    m_IsReady = true;
    XRoomDataMgr::SP()->AddMonsterCData(classroomDeskType, shared_from_this());
    return true;
}

int64_t XMonsterCData::CurTime() const {
    return m_RoomMonsterPo ? XSaturate::Sub(XUserDataHooks::Now(), m_RoomMonsterPo->Time()) : 0;
}

const XAttackResultVo& XMonsterCData::TouchAttack() {
    if (!m_IsReady || !m_MonsterVo) {
        m_AttackResultVo = XAttackResultVo{};
        return m_AttackResultVo;
    }
    m_AttackResultVo.AttackResult = XCalculateMonsterGold::MonsterTouchJudge(m_MonsterAttr.get());
    int64_t tapTime = XCalculateMonsterGold::TapTime(m_AttackResultVo.AttackResult, XMainDataMgr::EducationVideoReward);
    // A monster already past its time has nothing left to skip (no negative skips).
    int64_t remaining = std::max<int64_t>(m_MonsterVo->Time() - CurTime(), 0);
    int64_t t = std::min(remaining, tapTime);
    m_AttackResultVo.Gold = XCalculateMonsterGold::MonsterTouchGold(*m_MonsterPo, *m_MonsterVo, t, m_MonsterAttr.get());
    m_RoomMonsterPo->SetTime(m_RoomMonsterPo->Time() - t);
    m_FurniturePo->SetGold(XSaturate::Add(m_FurniturePo->Gold(), m_AttackResultVo.Gold));
    if (XRoomUD* room = XRoomDataMgr::RoomUD()) room->DelaySaveData();
    return m_AttackResultVo;
}
