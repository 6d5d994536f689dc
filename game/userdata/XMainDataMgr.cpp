/*
 * Brings the main record into memory at start and decides when it is saved again. Init loads or
 * creates the record, wraps it in XMainUD and registers SaveCheck with both the scheduler and the
 * flush list. Later changes go through the wrapper, which marks itself dirty, and the next check
 * hands the record to the writer. Init must run before the operations that use the wrapper.
 */
#include "game/userdata/XMainDataMgr.h"

#include "framework/save/VLSaveData.h"
#include "framework/schedule/VLSchedule.h"
#include "game/event/XEventManager.h"
#include "game/userdata/XDataManager.h"
#include "game/userdata/XSaveRecovery.h"
#include "game/userdata/XUserDataFactroy.h"
#include "game/userdata/XUserDataHooks.h"

XMainDataMgr::~XMainDataMgr() {
    // The handler captures this object, so a later FlushAll would call into freed memory if it
    // stayed registered.
    if (XDataManager::Exists()) XDataManager::SP()->RemoveFlushHandler(m_FlushId);
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
}

void XMainDataMgr::Init() {
    std::shared_ptr<XMainPo> po;
    auto outcome = XSaveRecovery::Load(*VLSaveData::SP(), XMainUD::FILE_NAME, po);
    bool loaded = outcome == XSaveRecovery::Outcome::Loaded;
    if (!po) po = XUserDataFactroy::CreateXMainPo();
    m_MainUD = std::make_unique<XMainUD>(po);
    // Without a clean load, the record is queued at once instead of waiting for a first change.
    if (!loaded) m_MainUD->ThreadSaveData();
    m_OwnedTokens.clear();
    for (const auto& t : po->Tokens()) m_OwnedTokens.insert(t->TokenID());
    VLSchedule::SP()->AddScheduleEntry(VLLoopHandler(this, &XMainDataMgr::SaveCheck), this,
                                       VLSchedule::DEFAULT_ENTRY_PRIORITY, false);
    m_FlushId = XDataManager::SP()->AddFlushHandler([this] { SaveCheck(0.0f); });
    if (XUserDataHooks::ApplySoundMute) XUserDataHooks::ApplySoundMute(po->Sound());
}

void XMainDataMgr::SaveCheck(float) {
    // Changes made between two checks share one save.
    if (m_MainUD && m_MainUD->IsDirty()) m_MainUD->ThreadSaveData();
}

std::shared_ptr<XMonsterPo> XMainDataMgr::CreateDefaultMonsterPo(int32_t monsterID) {
    auto m = std::make_shared<XMonsterPo>();
    m->SetMonsterID(monsterID);
    m->SetIsFirst(false);
    return m;
}

void XMainDataMgr::SoundMute(bool mute) {
    m_MainUD->SetSound(mute);
    if (XUserDataHooks::ApplySoundMute) XUserDataHooks::ApplySoundMute(mute);
}

// Counts on from the stored value, not from the present time: 1000 becomes 87400.
void XMainDataMgr::UpdateHour24() { m_MainUD->SetHour24(m_MainUD->Hour24() + 86400); }

void XMainDataMgr::AddToken(std::shared_ptr<XTokenPo> tokenPo) {
    // The set rejects a token already held, since the wrapper's list takes duplicates.
    if (!m_OwnedTokens.insert(tokenPo->TokenID()).second) return;
    m_MainUD->AddToken(std::move(tokenPo));
}

void XMainDataMgr::UnLockMonster(int32_t monsterID) {
    m_MainUD->AddMonster(monsterID);
    XEventManager::SendEvent(XEvent::CB_MonsterUnLock, VLArgs::Of(monsterID));
}

void XMainDataMgr::UnLockTeacher(int32_t teacherID) {
    // Adding again would replace the record and lose its stars and fragments.
    if (m_MainUD->HasTeacher(teacherID)) return;
    auto t = std::make_shared<XTeacherPo>();
    t->SetTeacherID(teacherID);
    t->SetStarLevel(0);
    t->SetFragment(0);
    t->SetIsFirst(true);
    m_MainUD->AddTeacher(t);
    XEventManager::SendEvent(XEvent::CB_TeacherUnLock, VLArgs::Of(teacherID));
}
