/*
 * Brings the room record up at start, either from the save or from the factory, and wraps it in
 * the XRoomUD that makes the changes. From then on a timer and the flush handler both call
 * SaveCheck, which passes a dirty record on for writing. The monster data per desk is kept apart
 * from that record and starts empty with each Init.
 */
#include "game/userdata/XRoomDataMgr.h"

#include "framework/save/VLSaveData.h"
#include "framework/schedule/VLSchedule.h"
#include "game/userdata/XDataManager.h"
#include "game/userdata/XMainPo.h"
#include "game/userdata/XSaveRecovery.h"
#include "game/userdata/XUserDataFactroy.h"

XRoomDataMgr::~XRoomDataMgr() {
    if (XDataManager::Exists()) XDataManager::SP()->RemoveFlushHandler(m_FlushId);
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
}

void XRoomDataMgr::Init() {
    m_MonsterCData.clear();
    m_MonsterTokens.clear();
    m_MonsterTokens.reserve(6);
    std::shared_ptr<XRoomPo> po;
    auto outcome = XSaveRecovery::Load(*VLSaveData::SP(), XRoomUD::FILE_NAME, po);
    if (!po) po = XUserDataFactroy::CreateXRoomPo();
    m_RoomUD = std::make_unique<XRoomUD>(po);
    if (outcome != XSaveRecovery::Outcome::Loaded) m_RoomUD->ThreadSaveData();
    VLSchedule::SP()->AddScheduleTimer(VLLoopHandler(this, &XRoomDataMgr::SaveCheck), this, SAVE_CHECK_INTERVAL,
                                       VLSchedule::DEFAULT_TIMER_PRIORITY, false);
    m_FlushId = XDataManager::SP()->AddFlushHandler([this] { SaveCheck(0.0f); });
}

void XRoomDataMgr::SaveCheck(float) {
    if (m_RoomUD && m_RoomUD->IsDirty()) m_RoomUD->ThreadSaveData();
}

void XRoomDataMgr::AddMonsterCData(int32_t classroomDeskType, std::shared_ptr<XMonsterCData> data) {
    // emplace keeps an existing entry: a desk that already has data must go through
    // RemoveMonsterCData first, or the new data is dropped.
    m_MonsterCData.emplace(classroomDeskType, std::move(data));
}

std::shared_ptr<XMonsterCData> XRoomDataMgr::GetMonsterCData(int32_t classroomDeskType) const {
    auto it = m_MonsterCData.find(classroomDeskType);
    return it == m_MonsterCData.end() ? nullptr : it->second;
}
