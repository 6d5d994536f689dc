// Fixture of the economy tests: the real player-data layer in a fresh folder, the game bus with
// the commands bound, small tables written for the cases at hand, a fixed game clock and a log of
// the CB_ events sent.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "framework/assets/VLTextAsset.h"
#include "framework/schedule/VLSchedule.h"
#include "game/config/XFurnitureVoCfgMgr.h"
#include "game/config/XMarketSlotVoCfgMgr.h"
#include "game/config/XMarketVoCfgMgr.h"
#include "game/config/XMaterialVoCfgMgr.h"
#include "game/config/XSchoolLevelVoCfgMgr.h"
#include "game/config/XTeacherVoCfgMgr.h"
#include "game/config/XWorkTaskVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/userdata/UserDataFixture.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XRoomDataMgr.h"
#include "game/userdata/XTaskDataMgr.h"
#include "game/userdata/rule/XEconomySetup.h"
#include "game/userdata/time/XTimeManager.h"

// Builds a complete economy around each test: tables first, then the clock, the commands and the
// player data, and last a listener on the CB_ events. A test sends a UD_ request with Send, the
// bound command changes the player's record, and the events sent in answer land in m_Events, where
// Count and Last look them up. Derived fixtures change the tables through the virtual TeacherTable
// and LoadTables, which SetUp reaches before it starts the data.
class EconomyFixture : public UserDataFixture {
protected:
    // Seconds since the start of year 1. It lies 8 hours past midnight, so a test can advance by
    // less than 16 hours without reaching a new day.
    static constexpr int64_t T0 = 63716054400; // 2020-01-31 08:00:00 on the game clock

    // The order matters: the tables are loaded and the clock stands at T0 before Install and
    // StartData, so code run there finds both. The listeners come last, so events sent while the
    // data starts are not logged.
    void SetUp() override {
        UserDataFixture::SetUp();
        eng::Time::Reset();
        XEconomySetup::Reset();
        XEventManager::Init(XEvent::MaxNum);
        VLSchedule::SP();
        LoadTables();
        XTimeManager::SetServerTime(T0);
        XEconomySetup::Install();
        StartData();
        // Walks the enum by value, so an event is logged only if it lies between these two, both
        // ends included. The handler gets just the arguments; ev is captured by value to tell
        // which event they belong to.
        for (int e = static_cast<int>(XEvent::CB_Gold); e <= static_cast<int>(XEvent::CB_CertificateBuy); ++e) {
            XEvent ev = static_cast<XEvent>(e);
            XEventManager::AddEvent(XEventManager::XEventHandler::FromLambda([this, ev](const VLArgs& a) {
                                        m_Events.push_back({ev, a});
                                    }),
                                    ev);
        }
    }
    void TearDown() override {
        Flush();
        XEconomySetup::Reset();
        UserDataFixture::TearDown();
    }

    // A failed ASSERT_TRUE leaves only this function: the test is marked as failed, but loading
    // goes on with the next table. The asset lives just for the Init call.
    template <typename Mgr> static void Table(const std::string& json) {
        VLTextAsset asset("tables/test", json);
        ASSERT_TRUE(Mgr::SP()->Init(&asset)) << json;
    }

    // Its own hook: the teacher table refuses a second load, so a fixture that needs another
    // teacher replaces the whole list here.
    virtual std::string TeacherTable() const {
        // The closing bracket must stay the last character: an override removes it with pop_back
        // and appends further teachers.
        return R"([
            {"id":20001,"level":0,"weight":1,"bonus":100,"upgrade":[{"gold":10,"prestige":0,"fragmentNum":3}]},
            {"id":20002,"level":0,"weight":3,"bonus":100,"upgrade":[]},
            {"id":20003,"level":2,"weight":5,"bonus":100,"upgrade":[]},
            {"id":20005,"level":1,"weight":1,"bonus":100,"upgrade":[{"gold":10,"prestige":100,"fragmentNum":3}]},
            {"id":20006,"level":1,"weight":1,"bonus":100,"token":[601],"upgrade":[]}])";
    }
    virtual void LoadTables() {
        // The school level is the index of the highest threshold reached: 600 prestige gives 2,
        // exactly 1000 gives 3.
        Table<XSchoolLevelVoCfgMgr>(R"([{"levelName":"a","levelPrestige":0},{"levelName":"b","levelPrestige":100},
            {"levelName":"c","levelPrestige":500},{"levelName":"d","levelPrestige":1000},{"levelName":"e","levelPrestige":5000}])");
        Table<XMarketSlotVoCfgMgr>(R"([{"money":1000,"type":0,"prestige":0,"coolingTime":3600},
            {"money":100,"type":1,"prestige":0,"coolingTime":600},{"money":2000,"type":0,"prestige":500,"coolingTime":3600},
            {"money":2000,"type":0,"prestige":500,"coolingTime":3600},{"money":5000,"type":0,"prestige":2000,"coolingTime":3600}])");
        Table<XMarketVoCfgMgr>(R"([{"id":9003,"weight":40},{"id":9007,"weight":60}])");
        Table<XMaterialVoCfgMgr>(
            R"([{"id":9003,"type":0},{"id":9007,"type":0},{"id":9101,"type":2},{"id":9107,"type":3}])");
        Table<XFurnitureVoCfgMgr>(R"([
            {"id":10101001,"type":10101,"gold":1000,"prestige":0,"addPrestige":600,"income":7},
            {"id":10201001,"type":10201,"gold":1000,"prestige":0,"addPrestige":0,"income":3}])");
        Table<XTeacherVoCfgMgr>(TeacherTable());
        Table<XWorkTaskVoCfgMgr>(R"([
            {"id":1,"level":0,"lockValue":0,"time":600,"probability":5000,"gold":10,"prestige":0,"items":[],"itemsNum":[]},
            {"id":2,"level":1,"lockValue":0,"time":600,"probability":5000,"gold":0,"prestige":20,"items":[9003],"itemsNum":[2]},
            {"id":3,"level":1,"lockValue":1000,"time":600,"probability":5000,"gold":0,"prestige":20,"items":[],"itemsNum":[]},
            {"id":4,"level":2,"lockValue":0,"time":600,"probability":5000,"gold":5,"prestige":0,"items":[],"itemsNum":[]},
            {"id":5,"level":3,"lockValue":0,"time":600,"probability":5000,"gold":5,"prestige":0,"items":[],"itemsNum":[]},
            {"id":6,"level":4,"lockValue":0,"time":28800,"probability":5000,"gold":10,"prestige":100,"items":[],"itemsNum":[]}])");
    }

    XMainUD& Main() { return *XMainDataMgr::MainUD(); }
    XRoomUD& Room() { return *XRoomDataMgr::RoomUD(); }
    void Send(XEvent e, const VLArgs& a = VLArgs()) { XEventManager::SendEvent(e, a); }
    // Adds the difference to the present amount: from 950, SetGold(899) adds -51.
    void SetGold(int64_t gold) { Main().CalculateGold(gold - Main().Gold()); }
    // Moves the game clock forward (whole seconds) as the running time would.
    void Advance(int64_t seconds) { XTimeManager::SetServerTime(XTimeManager::CurTime() + seconds); }
    int Count(XEvent e) const {
        int n = 0;
        for (const auto& [ev, a] : m_Events) n += ev == e;
        return n;
    }
    // Null when the event was not sent. The pointer goes into m_Events, whose storage may move
    // when another event is logged, so read it before the next Send.
    const VLArgs* Last(XEvent e) const {
        for (auto it = m_Events.rbegin(); it != m_Events.rend(); ++it)
            if (it->first == e) return &it->second;
        return nullptr;
    }

    std::vector<std::pair<XEvent, VLArgs>> m_Events;
};
