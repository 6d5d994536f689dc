#include "game/userdata/time/XTimeMgr.h"

#include "framework/schedule/VLSchedule.h"
#include "game/event/XEventManager.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XSaturate.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/rule/XDefine.h"
#include "game/userdata/rule/XMarketMgr.h"
#include "game/userdata/rule/XWorkTaskMgr.h"

XTimeMgr::~XTimeMgr() {
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
}

void XTimeMgr::Init() {
    XMainUD* ud = XMainDataMgr::MainUD();
    if (!ud) throw std::logic_error("XTimeMgr::Init before the player data is loaded");
    m_NextTime24 = XSaturate::Add(ud->Hour24(), DAY);
    m_OnlineSavedAt = XUserDataHooks::Now();
    VLSchedule* s = VLSchedule::SP();
    m_Timer = s->AddScheduleTimer(VLLoopHandler(this, &XTimeMgr::timer), this, 1.0f, false);
    m_EducationSchedule = s->AddScheduleTimer(VLLoopHandler(this, &XTimeMgr::education), this,
                                              static_cast<float>(XDefine::EducationTime), true);
    m_Initialised = true;
}

void XTimeMgr::StartEducation() {
    if (m_EducationSchedule) m_EducationSchedule->ReStart();
}

void XTimeMgr::education(float) {
    XMainDataMgr::EducationVideoReward = 0;
    if (m_EducationSchedule) m_EducationSchedule->Pasue();
    XEventManager::SendEvent(XEvent::CB_Education, VLArgs::Of(false));
}

void XTimeMgr::timer(float) {
    XMainUD* ud = XMainDataMgr::MainUD();
    if (!ud) return;
    const int64_t now = XUserDataHooks::Now();
    t_IsSave = false;

    // At most one day per tick: after days away the resets follow on the next ticks.
    if (now >= m_NextTime24) {
        XMarketMgr::calculateMarket24Hour();
        ud->SetDailyCertificateGoldCount(0);
        ud->SetDailyCertificateVideoCount(0);
        XWorkTaskMgr::calculateWorkTaskt24Hour();
        ud->SetHour24(XSaturate::Add(ud->Hour24(), DAY));
        m_NextTime24 = XSaturate::Add(ud->Hour24(), DAY);
    }

    for (const auto& [key, teacher] : ud->Teachers()) {
        if (teacher->DevType() != static_cast<int32_t>(XTeacherRDType::Cooling)) continue;
        // Only positive rests end here; the research result never starts a rest of 0 or less.
        if (teacher->DevTime() <= 0 || now - teacher->DevTiming() < teacher->DevTime()) continue;
        teacher->SetDevType(static_cast<int32_t>(XTeacherRDType::Idle));
        teacher->SetDevTime(0);
        teacher->SetDevTiming(0);
        XEventManager::SendEvent(XEvent::CB_TeacherCoolTime, VLArgs::Of(teacher->TeacherID(), false));
        t_IsSave = true;
    }

    for (const auto& [key, rd] : ud->BookRD()) {
        if (rd->RDType() != static_cast<int32_t>(XBookRDType::Dev)) continue;
        if (now - rd->RDTime() < XDefine::BookRDTime) continue;
        rd->SetRDType(static_cast<int32_t>(XBookRDType::End));
        rd->SetRDTime(0);
        XEventManager::SendEvent(XEvent::CB_BookRDComplete, VLArgs::Of(std::stoi(key), XBookRDType::End));
        t_IsSave = true;
    }

    XMarketMgr::OfflineCalculate(now);
    XWorkTaskMgr::OfflineCalculate(now);
    // The away summary of the next start measures from this second. Saving it once a minute
    // keeps an idle game (nothing else changing) from looking away for longer than it was.
    ud->StampOnline(now);
    if (now - m_OnlineSavedAt >= ONLINE_SAVE_INTERVAL) {
        m_OnlineSavedAt = now;
        t_IsSave = true;
    }
    if (t_IsSave) ud->SaveData();
}
