// The one-second game clock: daily reset, end of teachers' rests, end of research, market
// cooling and work-task completion, plus the 60-second education timer. Runs as scheduler
// timers from Init to the end of the process; one extra tick at start-up settles the time the
// game was closed. Singleton; main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/utility/VLSingleton.h"
#include "game/userdata/XBookRDType.h"

class VLBasicSchedule;

enum class XTeacherRDType : int32_t { Idle = 0, Cooling = 1, Dev = 2 };

class XTimeMgr : public VLSingleton<XTimeMgr> {
public:
    static constexpr int64_t DAY = 86400;
    static constexpr int64_t ONLINE_SAVE_INTERVAL = 60;

    void Init();
    int64_t NextTime24() const { return m_NextTime24; }
    void StartEducation();
    void OfflineCalculate() { timer(0.0f); }
    // One tick of the clock (the scheduler passes 0).
    void timer(float dt);
    void education(float dt);
    bool IsInitialised() const { return m_Initialised; }

private:
    friend class VLSingleton<XTimeMgr>;
    XTimeMgr() = default;
    ~XTimeMgr();

    std::shared_ptr<VLBasicSchedule> m_Timer;
    std::shared_ptr<VLBasicSchedule> m_EducationSchedule;
    bool t_IsSave = false;
    bool m_Initialised = false;
    int64_t m_NextTime24 = 0;
    int64_t m_OnlineSavedAt = 0;
};
