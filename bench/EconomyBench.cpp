// Economy figures: one run of the one-second clock on a busy player (four teachers resting, four
// researches, five market slots, five work tasks) and one tap on a monster in a full room.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/core/SingletonRegistry.h"
#include "framework/assets/VLTextAsset.h"
#include "framework/save/VLSaveData.h"
#include "framework/schedule/VLSchedule.h"
#include "game/config/XMarketSlotVoCfgMgr.h"
#include "game/config/XMarketVoCfgMgr.h"
#include "game/config/XMonsterVoCfgMgr.h"
#include "game/config/XSchoolLevelVoCfgMgr.h"
#include "game/config/XTeacherVoCfgMgr.h"
#include "game/config/XWorkTaskVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/userdata/XDataManager.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XRoomDataMgr.h"
#include "game/userdata/XTaskDataMgr.h"
#include "game/userdata/cmd/XPrestigeCMD.h"
#include "game/userdata/rule/XEconomySetup.h"
#include "game/userdata/rule/XMonsterCData.h"
#include "game/userdata/time/XTimeManager.h"
#include "game/userdata/time/XTimeMgr.h"

namespace {

// The asset dies when this function returns, so a manager can use its text only during Init.
template <typename Mgr> void Table(const char* json) {
    VLTextAsset asset("tables/bench", json);
    Mgr::SP()->Init(&asset);
}

struct Player {
    std::filesystem::path dir;
    std::vector<std::shared_ptr<XMonsterCData>> seated;

    // Builds the whole state before timing starts. Tables are filled before the player data is
    // initialised, and the server time is set before the first CurTime call, because the start
    // times below are taken from that clock.
    Player() {
        std::random_device rd;
        // The random suffix gives each Player its own save directory, so runs side by side don't
        // write into each other's files.
        dir = std::filesystem::temp_directory_path() / ("ms-econ-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        XEventManager::Init(XEvent::MaxNum);
        VLSchedule::SP();
        Table<XSchoolLevelVoCfgMgr>(R"([{"levelPrestige":0},{"levelPrestige":100},{"levelPrestige":1000}])");
        Table<XMarketSlotVoCfgMgr>(R"([{"money":1000,"type":0,"prestige":0,"coolingTime":3600},
            {"money":1000,"type":0,"prestige":0,"coolingTime":3600},{"money":1000,"type":0,"prestige":0,"coolingTime":3600},
            {"money":1000,"type":0,"prestige":0,"coolingTime":3600},{"money":1000,"type":0,"prestige":0,"coolingTime":3600}])");
        Table<XMarketVoCfgMgr>(R"([{"id":9003,"weight":40},{"id":9007,"weight":60}])");
        Table<XTeacherVoCfgMgr>(R"([{"id":20001,"level":0,"weight":1},{"id":20002,"level":0,"weight":1},
            {"id":20003,"level":1,"weight":1},{"id":20004,"level":2,"weight":1}])");
        Table<XWorkTaskVoCfgMgr>(R"([{"id":1,"level":0,"time":999999},{"id":2,"level":1,"time":999999},
            {"id":3,"level":2,"time":999999},{"id":4,"level":3,"time":999999},{"id":5,"level":4,"time":999999}])");
        Table<XMonsterVoCfgMgr>(R"([{"id":1001,"time":100000000,"gold":100}])");
        XTimeManager::SetServerTime(63716054400);
        XEconomySetup::Install();
        XDataManager::SP()->Init(nullptr, dir.string());
        // 1000 equals the highest levelPrestige in the school table above.
        XPrestigeCMD::Execute(1000);
        XMainUD& ud = *XMainDataMgr::MainUD();
        // The ids must match the teacher rows: i = 3 unlocks 20004 and files its research under
        // 20104. Items 9003 and 9007 are the two ids of the market table.
        for (int i = 0; i < 4; ++i) {
            XMainDataMgr::SP()->UnLockTeacher(20001 + i);
            auto t = ud.GetTeacherPo(20001 + i);
            t->SetDevType(1);
            t->SetDevTime(7200);
            t->SetDevTiming(XTimeManager::CurTime());
            auto rd = std::make_shared<XBookRDPo>();
            rd->SetRDItems({20001 + i, 9003, 9007});
            rd->SetRDTime(XTimeManager::CurTime());
            rd->SetRDType(1);
            ud.AddBookRD(20101 + i, rd);
        }
        for (auto& slot : ud.MarketSlots()) slot->SetCoolingTime(XTimeManager::CurTime());
        for (auto& task : XTaskDataMgr::SP()->MutableTaskWorks()) {
            task->SetTaskState(1);
            task->SetTaskTime(XTimeManager::CurTime());
        }
        // Each desk from 10101 to 10106 gets a monster of row 1001. The same data object travels
        // with the event and is kept in seated, so the taps later work on the object the event
        // carried.
        for (int desk = 10101; desk <= 10106; ++desk) {
            auto data = std::make_shared<XMonsterCData>();
            XEventManager::SendEvent(XEvent::UD_MonsterSitDesk, VLArgs::Of(1001, desk, data));
            data->MonsterAttr()->CritLevel = {1000, 1000, 500, 100};
            seated.push_back(data);
        }
    }
    ~Player() {
        // The flush comes first, while the managers and the directory still exist; the directory
        // goes last, so nothing saved here is left behind. The error_code overload reports a
        // failed removal without throwing, since an exception leaving a destructor would end the
        // program.
        XDataManager::SP()->FlushAll();
        eng::SingletonRegistry::ResetAll();
        XEconomySetup::Reset();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

void BM_ClockTick(benchmark::State& state) {
    Player player;
    // One iteration is one direct call of the clock, with no scheduler in between; building and
    // tearing down the player stay outside the loop.
    for (auto _ : state) XTimeMgr::SP()->timer(0.0f);
}
BENCHMARK(BM_ClockTick);

void BM_TapOnFullRoom(benchmark::State& state) {
    Player player;
    size_t i = 0;
    for (auto _ : state) {
        // Taps go round the six desks in turn, so i = 7 hits seated[1]. The reference avoids
        // copying the shared_ptr, which would add reference counting to each tap.
        auto& m = player.seated[i++ % player.seated.size()];
        benchmark::DoNotOptimize(m->TouchAttack().Gold);
        // Keep the lesson long enough that every tap has time to skip.
        if (m->CurTime() > 50000000) m->RoomMonsterPo()->SetTime(XTimeManager::CurTime());
    }
}
BENCHMARK(BM_TapOnFullRoom);

} // namespace

BENCHMARK_MAIN();
