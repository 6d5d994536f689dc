/*
 * Plays the game's economy without a screen: it boots the real rule managers, advances their clock
 * second by second and lets a scripted player act through the game's own events. Run works through
 * the schedule, and for each session PlaySession boots from the saves, steps to the session's end
 * and shuts down again. Step moves the clock, the desks and the player's actions, then
 * DetectUnlocks compares what is owned with the last snapshot and Record writes CSV rows. Between
 * sessions, progress lives in the game's saves and in sim-state.txt, so a run can stop and resume
 * at a session boundary.
 */
#include "tools/balance/BalanceSim.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/SingletonRegistry.h"
#include "framework/assets/VLTextAsset.h"
#include "framework/schedule/VLSchedule.h"
#include "framework/utility/VLUtility.h"
#include "game/config/XDBConfigManager.h"
#include "game/config/XFurnitureVoCfgMgr.h"
#include "game/config/XMarketSlotVoCfgMgr.h"
#include "game/config/XMonsterVoCfgMgr.h"
#include "game/config/XTeacbookMergeVoCfgMgr.h"
#include "game/config/XTeacbookVoCfgMgr.h"
#include "game/config/XTeacherVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/room/buff/IXBuffTarget.h"
#include "game/room/buff/IXSkillOwner.h"
#include "game/room/buff/MeiLiSkill.h"
#include "game/room/buff/XBuffFactroy.h"
#include "game/room/buff/XBuffManager.h"
#include "game/room/buff/XMonsterAttr.h"
#include "game/room/buff/XMonsterSkillType.h"
#include "game/room/buff/XShareAttr.h"
#include "game/room/buff/XSkill.h"
#include "game/room/buff/XSkillFactroy.h"
#include "game/room/buff/XSkillSystem.h"
#include "game/room/spawn/XMonsterRandom.h"
#include "game/room/spawn/XSpawnMonster.h"
#include "game/userdata/XBookRDType.h"
#include "game/userdata/XCommandTable.h"
#include "game/userdata/XDataManager.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XRoomDataMgr.h"
#include "game/userdata/XSaveSettings.h"
#include "game/userdata/XTaskDataMgr.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/cmd/XCertificateBuyCMD.h"
#include "game/userdata/rule/XCalculateMonsterGold.h"
#include "game/userdata/rule/XCalculationFormula.h"
#include "game/userdata/rule/XEconomySetup.h"
#include "game/userdata/rule/XMaterialMgr.h"
#include "game/userdata/rule/XMonsterCData.h"
#include "game/userdata/rule/XRuleButtons.h"
#include "game/userdata/time/XTimeManager.h"
#include "tools/balance/BalanceReport.h"

namespace balance {

// ParseProfile compares against these same strings, so a renamed profile changes both what is
// printed and what is accepted.
const char* ProfileName(Profile p) {
    switch (p) {
    case Profile::Active:
        return "active";
    case Profile::Casual:
        return "casual";
    case Profile::Idle:
        return "idle";
    }
    return "?";
}

// The output is written only on a match; on false it keeps its old value.
bool ParseProfile(const std::string& text, Profile& out) {
    for (Profile p : {Profile::Active, Profile::Casual, Profile::Idle}) {
        if (text == ProfileName(p)) {
            out = p;
            return true;
        }
    }
    return false;
}

// "08:00+60,12:30+30" becomes start minute 480 with length 60 and start minute 750 with length 30.
// On failure the reason is filled in, and the list may already hold the items before the bad one.
bool ParseSchedule(const std::string& text, std::vector<Session>& out, std::string& why) {
    out.clear();
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        int h = 0, m = 0, len = 0;
        char c1 = 0, c2 = 0;
        std::stringstream one(item);
        if (!(one >> h >> c1 >> m >> c2 >> len) || c1 != ':' || c2 != '+' || h < 0 || h > 23 || m < 0 || m > 59 ||
            len <= 0 || len > 24 * 60) {
            why = fmt::format("\"{}\" is not HH:MM+minutes", item);
            return false;
        }
        Session s{h * 60 + m, len};
        // A session may start in the very minute the previous one ends, but not earlier. Game time
        // must not run backwards from one session to the next.
        if (!out.empty() && s.startMinute < out.back().startMinute + out.back().minutes) {
            why = fmt::format("\"{}\" starts before the previous session ends", item);
            return false;
        }
        // Starts are computed per calendar day, so a session reaching past midnight could overlap
        // the first one of the next day.
        if (s.startMinute + s.minutes > 24 * 60) {
            why = fmt::format("\"{}\" runs past midnight", item);
            return false;
        }
        out.push_back(s);
    }
    if (out.empty()) why = "no sessions";
    return !out.empty();
}

// Used when the options give no schedule. Entries are start minute and length in minutes, in the
// same order that ParseSchedule demands.
std::vector<Session> DefaultSchedule(Profile p) {
    switch (p) {
    case Profile::Active: // a morning hour, lunch and an evening
        return {{8 * 60, 60}, {12 * 60 + 30, 30}, {19 * 60, 60}};
    case Profile::Casual: // four short looks
        return {{7 * 60 + 30, 10}, {12 * 60 + 30, 10}, {18 * 60, 10}, {22 * 60, 10}};
    case Profile::Idle: // morning and evening
        return {{8 * 60, 2}, {20 * 60, 2}};
    }
    return {};
}

namespace {

namespace fs = std::filesystem;

// Seconds in a day; used for session starts and for the day column of the CSV.
constexpr int64_t DAY = 86400;
// Seconds from the arrival at the door to the seat, as the room's path takes it (the door to the
// middle desks at the monsters' walking speed).
constexpr double WALK_IN = 2.0;
// The bot looks at a monster only after it sat this long, and at coins after they lay this long.
constexpr double SIT_BEFORE_TAP = 1.5;
constexpr double COINS_BEFORE_COLLECT = 3.0;
// The bot opens the menus only after its first minute in the room.
constexpr double GROW_START = 60.0;
constexpr int WORK_DAILY_LIMIT = 20; // the work panel's daily count
constexpr int TUTORIAL_MONSTER = 10023;
constexpr int TUTORIAL_DESK = 10101;
constexpr int TUTORIAL_OFFICE_DESK = 20101;
constexpr int TUTORIAL_FURNITURE = 10101001;

// A monster of the room as its skills and buffs see it: the room's own skill and buff systems
// run on it (a skill when it sits down and when it leaves, classroom auras on the seated ones),
// and its attributes feed a tap and the lesson end through the same copy the room makes.
class SimMonster : public IXBuffTarget, public IXSkillOwner {
public:
    // CurStateID passes these numbers to the skill and buff code through the interfaces, so they
    // cannot be renumbered here alone.
    static constexpr int SIT = 0, WALK = 2, LEAVE = 3;

    // The buff system is made before the skill is added, so GetBuffSystem already has an answer
    // when the skill starts to work with its owner.
    explicit SimMonster(const XMonsterVo& vo) : m_Buffs(XBuffManager::CreateBuffSystem(this)) {
        m_Skills = std::make_unique<XSkillSystem>(this);
        m_Skills->AddSkill(XSkillFactroy::Create(vo.SkillID()));
    }
    // Skills are ended while the monster's buff system still exists. The buff system belongs to
    // XBuffManager and is handed back there, unless that manager is already gone.
    ~SimMonster() override {
        for (const auto& skill : m_Skills->Skills()) skill->Destroy();
        if (m_Buffs && XBuffManager::Exists()) XBuffManager::DestroyBuffSystem(m_Buffs);
    }
    // The skill and buff systems keep working with this object's address, so a copy would share
    // them wrongly.
    SimMonster(const SimMonster&) = delete;
    SimMonster& operator=(const SimMonster&) = delete;

    IXBuffTarget* BuffTarget() override { return this; }
    XMonsterAttr* AttrMgr() override { return &m_Attr; }
    XBuffSystem* GetBuffSystem() override { return m_Buffs; }
    int CurStateID() const override { return m_State; }

    void Sit() {
        // The state is set before the skill runs, so a skill that asks for the current state sees
        // the monster as seated.
        m_State = SIT;
        m_Skills->UseSkill(XMonsterSkillType::SitExe);
    }
    void Leave() {
        m_State = LEAVE;
        m_Skills->UseSkill(XMonsterSkillType::LiveExe);
    }
    // Taps and the payout calculate from the lesson's data object, so the current attributes have
    // to be copied there first.
    void CopyTo(XMonsterCData& data) { m_Attr.CopyTo(*data.MonsterAttr()); }
    // The lesson end's roll doubles or clears the time gold in the income view; it stays.
    void CopyBack(const XMonsterCData& data) {
        // ChangeAttr is given a difference and not a new value: 150 in the copy against 100 here
        // passes 50.
        const int32_t delta = data.MonsterAttr()->JinZhuValue - m_Attr.GetValue(XShareAttr::JinZhuValue);
        if (delta != 0) m_Attr.ChangeAttr(XShareAttr::JinZhuValue, delta);
    }

private:
    XMonsterAttr m_Attr;
    XBuffSystem* m_Buffs;
    std::unique_ptr<XSkillSystem> m_Skills;
    int m_State = WALK;
};

// One classroom desk and its visitor. AdvanceDesk takes it from Free to Walking to Seated and back
// to Free. The monster object exists from Walking on, and the lesson data stays only while the
// monster is seated.
struct Desk {
    int32_t type = 0;
    enum class State { Free, Walking, Seated } state = State::Free;
    double until = 0.0; // arrival (Free) or seat (Walking), in session seconds
    double satAt = 0.0;
    // Negative means that no coins are waiting to be collected.
    double coinsAt = -1.0; // when the desk's gold last rose
    // Kept when the monster changes. Tap picks the smallest value, so a desk that has not been
    // tapped in this session comes first.
    double lastTap = -1.0;
    int32_t monster = 0;
    std::shared_ptr<XMonsterCData> data;
    std::unique_ptr<SimMonster> attr;
};

// The simulator's own progress, which the game's saves do not contain. SaveState writes it after
// each session and LoadState reads it back.
struct Persisted {
    int64_t t0 = 0;
    int sessionsDone = 0;
    // Counted in seconds from t0, like the milestones below.
    int64_t lastEventAt = 0;
    int64_t played = 0; // seconds the game was open
    bool tutorialDone = false;
    std::map<std::string, int64_t> income;
    std::map<std::string, int64_t> firsts; // milestone -> seconds
};

// A file that cannot be opened gives an empty string, which Boot reports as a table that did not
// load.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Holds one run from start to end. The game's managers are singletons, so two of these must not
// run at the same time.
class Sim {
public:
    explicit Sim(const Options& o) : m_O(o) {}

    Result Run() {
        Result r;
        m_Out = m_O.outDir;
        m_Data = m_Out / "data";
        std::error_code ec;
        // A fresh run must not find the saves of an earlier one; a resumed run depends on them.
        if (!m_O.resume) fs::remove_all(m_Data, ec);
        fs::create_directories(m_Data, ec);
        if (ec) return Fail(r, fmt::format("cannot make {}: {}", m_Data.string(), ec.message()));
        m_Schedule = m_O.schedule.empty() ? DefaultSchedule(m_O.profile) : m_O.schedule;
        auto day0 = XTimeManager::CalendarSeconds(m_O.year, m_O.month, m_O.day, 0, 0, 0);
        if (!day0) return Fail(r, "the first day is not a date");
        m_Day0 = *day0;
        if (m_O.resume) {
            if (!LoadState()) return Fail(r, "no simulator state to resume in " + m_Out.string());
        } else {
            // Time zero is the opening of the first session and not midnight. With a first session
            // at 08:00 it lies 28800 seconds after the start of the first day.
            m_P.t0 = m_Day0 + m_Schedule.front().startMinute * 60;
            m_Csv.open(m_Out / "run.csv", std::ios::binary | std::ios::trunc);
            m_Csv << "seconds,played,day,kind,gold,prestige,school_level,desks,teachers,textbooks,monsters_met,tokens,"
                     "event\n";
        }
        // A resumed run appends, so the header and the earlier rows stay in place.
        if (!m_Csv.is_open()) m_Csv.open(m_Out / "run.csv", std::ios::binary | std::ios::app);
        if (!m_Csv) return Fail(r, "cannot write " + (m_Out / "run.csv").string());

        const int total = m_O.days * static_cast<int>(m_Schedule.size());
        int played = 0;
        while (m_P.sessionsDone < total) {
            // The limit counts sessions of this call only, while the loop condition counts those
            // of the whole run, including the ones before a resume.
            if (m_O.stopAfterSessions > 0 && played >= m_O.stopAfterSessions) break;
            // With three sessions a day, 7 finished sessions give day 2 and slot 1: the second
            // session of the third day, since both count from 0.
            const int day = m_P.sessionsDone / static_cast<int>(m_Schedule.size());
            const Session& s = m_Schedule[static_cast<size_t>(m_P.sessionsDone) % m_Schedule.size()];
            const int64_t start = m_Day0 + day * DAY + s.startMinute * 60;
            std::string error;
            if (!PlaySession(start, s.minutes * 60, error)) return Fail(r, error);
            // This count also goes into the random seed of the next session, so each session draws
            // its own sequence and a resumed run draws the same one.
            ++m_P.sessionsDone;
            ++played;
            // PlaySession has already flushed the game's saves in Shutdown, so both kinds of state
            // describe the same moment.
            SaveState();
        }
        // Summarise and WriteReport open run.csv by name, so its last rows must be on disk before
        // they run.
        m_Csv.close();
        r = Summarise();
        r.ok = true;
        // The report is written only when the whole schedule has been played. A failure to draw
        // the charts does not turn the run into a failed one.
        if (m_P.sessionsDone >= total) WriteReport(m_O, m_Out, r, m_O.charts);
        return r;
    }

private:
    // Shutdown returns at once when no session is booted, so failures before the first boot can
    // end here too.
    Result& Fail(Result& r, std::string why) {
        r.ok = false;
        r.error = std::move(why);
        Shutdown();
        return r;
    }

    // ---- one session: the game opened at `start`, played for `length` seconds, closed ----
    bool PlaySession(int64_t start, int64_t length, std::string& error) {
        // Every session starts from the saves alone, as a new process would: that is what
        // makes a run stopped at a session boundary continue exactly.
        eng::Random::SetRunSeed(m_O.seed * 1000003ULL + static_cast<uint64_t>(m_P.sessionsDone));
        if (!Boot(start, error)) return false;
        // Both values feed Now, which Record uses for its time columns, so they are set before the
        // first row.
        m_SessionStart = start;
        m_Clock = 0.0;
        m_Fine = 0.0;
        Record("session", "");
        // The timers belong to one session. Some start with a lead, so their first visit comes
        // early.
        m_Bot = BotTimers{};
        // The active player claims the reward in BotMenus instead, once 300 seconds have passed.
        if (m_O.profile != Profile::Active) ClaimReward("reward");
        if (!m_P.tutorialDone && m_O.tutorial) PlayTutorial();
        // Set even when the options switch the tutorial off, so a resumed run does not begin it
        // later.
        m_P.tutorialDone = true;
        // Desks and their monsters; the first arrival comes after the spawner's first pause.
        m_Desks.clear();
        // All six places are created, whether furnished or not. Usability is checked when a
        // monster is due, so a desk bought during the session starts to work without a rebuild.
        for (int32_t type = 10101; type <= 10106; ++type) {
            Desk d;
            d.type = type;
            d.until = XSpawnMonster::FIRST_SPAWN_TIME;
            m_Desks.push_back(std::move(d));
        }
        // Needs the desk list from the loop above. A monster from the saves takes its seat before
        // the first new arrival could claim it.
        RebindSeated();
        CollectAll("desks at the start");
        // The session's length holds the tutorial too: the game's clock runs through it.
        for (auto sec = static_cast<int64_t>(m_Clock); sec < length; ++sec) Step();
        // Closing the game: what is seated stays seated and is settled at the next start.
        Record("close", "");
        // Read before Shutdown drops the room data. The value is replaced in each session, so the
        // result shows what lay on the desks after the last one.
        m_DeskGold = 0;
        for (const auto& [key, po] : Room().Furnitures()) m_DeskGold += po->Gold();
        Shutdown();
        return true;
    }

    bool Boot(int64_t now, std::string& error) {
        // Clearing the managers and hooks first keeps anything from the previous session from
        // leaking into this one. Settings and tables follow, then skills and buffs, and the player
        // data comes last because its settlement relies on all of them.
        eng::SingletonRegistry::ResetAll();
        eng::SceneManager::Reset();
        XUserDataHooks::Reset();
        XCommandTable::Reset();
        XEconomySetup::Reset();
        eng::Settings::Clear();
        XSaveSettings::RegisterDefaults();
        XEventManager::Init(XEvent::MaxNum);
        VLSchedule::SP();
        XDBConfigManager::Init();
        // Each registered table id maps to <id>.json in the assets. One empty or rejected table
        // stops the run, since the rules would calculate without it.
        for (const auto& [id, manager] : XDBConfigManager::Registry()) {
            const fs::path file = fs::path(m_O.assetsDir) / "tables" / (std::to_string(id) + ".json");
            std::string text = ReadFile(file);
            VLTextAsset asset("tables/" + std::to_string(id), text);
            if (text.empty() || !manager()->Init(&asset)) {
                error = "table " + file.string() + " did not load";
                return false;
            }
        }
        XSkillFactroy::Init();
        XBuffFactroy::Init();
        XBuffManager::SP()->Init();
        // Classroom auras reach the monsters seated at the usable desks.
        MeiLiSkill::SetSeatSource([this] {
            // Runs whenever the skill asks, so it reads the desks as they are at that moment.
            // Seats beyond the shorter of the two lists keep their default value.
            MeiLiSkill::Seats seats{};
            for (size_t i = 0; i < seats.size() && i < m_Desks.size(); ++i) {
                const Desk& d = m_Desks[i];
                seats[i].hasDesk = DeskUsable(d);
                seats[i].monster = d.state == Desk::State::Seated ? d.attr.get() : nullptr;
            }
            return seats;
        });
        // The clock must stand at the session's start before CalculateTimeData settles the time
        // the game was closed.
        XTimeManager::SetServerTime(now);
        XCalculateMonsterGold::SeedJinZhu(eng::Random::CryptoSeed());
        XEconomySetup::Install();
        // Books the gold of lesson ends by origin. It is registered before the player data loads,
        // so lessons settled for the closed hours are caught as well; those go under their own
        // name and do not count as lessons ended in play.
        XEventManager::AddEvent(XEventManager::XEventHandler::FromLambda([this](const VLArgs& a) {
                                    m_P.income[m_Settling ? "offline lessons" : "lesson ends"] += a.GetLong(1);
                                    if (!m_Settling) ++m_Lessons;
                                }),
                                XEvent::CB_MonsterLiveDesk);
        try {
            XDataManager::SP()->Init(nullptr, m_Data.string());
            // The flag is up only around the settlement and tells the listener above which name to
            // use.
            m_Settling = true;
            XDataManager::SP()->CalculateTimeData();
            m_Settling = false;
            XMonsterRandom::SP()->Init();
        } catch (const std::exception& e) {
            error = std::string("player data: ") + e.what();
            return false;
        }
        m_Booted = true;
        // What the saves already contain becomes the baseline; otherwise DetectUnlocks would
        // report everything owned as new in each session.
        TakeSnapshot(m_Known);
        return true;
    }

    void Shutdown() {
        if (!m_Booted) return;
        // The order matters. Monsters are destroyed while the buff manager still exists, the seat
        // source is removed because it refers to this object, and the saves are flushed before the
        // reset discards the data manager.
        m_Desks.clear();
        m_Leaving.clear();
        MeiLiSkill::SetSeatSource(nullptr); // it reads this simulator's desks
        if (XDataManager::Exists()) XDataManager::SP()->FlushAll();
        eng::SingletonRegistry::ResetAll();
        eng::SceneManager::Reset();
        XUserDataHooks::Reset();
        XCommandTable::Reset();
        XEconomySetup::Reset();
        m_Booted = false;
    }

    // Only whole seconds count, so the looks within a second share one time stamp.
    int64_t Now() const { return m_SessionStart + static_cast<int64_t>(m_Clock); }
    int64_t Since() const { return Now() - m_P.t0; }
    static XMainUD& Main() { return *XMainDataMgr::MainUD(); }
    static XRoomUD& Room() { return *XRoomDataMgr::RoomUD(); }
    // Gives 0 when no player data is loaded, whereas Main expects that it is.
    static int64_t Gold() { return XMainDataMgr::MainUD() ? XMainDataMgr::MainUD()->Gold() : 0; }
    static void Send(XEvent e, const VLArgs& a = VLArgs()) { XEventManager::SendEvent(e, a); }

    // One second of an open game: the clock, the rule managers' timers, arrivals, lessons and
    // what the player does in that second.
    void Step() {
        // The clock moves before the server time and the scheduler, so all rules in this step see
        // the new second.
        m_Clock += 1.0;
        ++m_P.played;
        XTimeManager::SetServerTime(Now());
        VLSchedule::SP()->Update(1.0f);
        const int64_t sec = static_cast<int64_t>(m_Clock);
        if (m_O.profile == Profile::Active) {
            BotSecond();
        } else {
            // These profiles have no looks between the seconds, so the room's time equals the game
            // clock.
            m_Fine = m_Clock;
            for (Desk& d : m_Desks) AdvanceDesk(d);
            // Dropping the entry destroys the monster, which ends its skills and returns its
            // buffs.
            std::erase_if(m_Leaving, [this](const Leaving& l) { return l.gone <= m_Fine; });
            // Taps fall on even seconds of the game's time, so there is at most one every two
            // seconds.
            if (m_O.profile == Profile::Casual && (Now() & 1) == 0) Tap();
            // The idle player lets the first minute pass before picking up coins; the casual one
            // collects from the start.
            if (m_O.profile != Profile::Idle || m_Clock >= 60.0) CollectReady();
            if (sec % 5 == 0) BuyFurniture();
            // At most 20 visits in a session of ten minutes. The idle player only collects and
            // buys furniture.
            if (m_O.profile != Profile::Idle && sec % 30 == 0) Manage();
        }
        if (sec % 60 == 0) Record("sample", "");
        DetectUnlocks();
    }

    // A place accepts monsters only when a piece stands there and its FactroyID is 1. The research
    // desks are told apart in the same way by the value 4.
    bool DeskUsable(const Desk& d) const {
        auto furniture = Room().GetFurniturePo(d.type);
        if (!furniture) return false;
        const XFurnitureVo* vo = XFurnitureVoCfgMgr::SP()->GetConfig(furniture->FurnitureID());
        return vo && vo->FactroyID() == 1;
    }

    // A monster still seated from before the start studies on: the room binds it to its seat.
    void RebindSeated() {
        for (Desk& d : m_Desks) {
            auto seat = Room().GetMonsterPo(d.type);
            if (!seat) continue;
            d.data = std::make_shared<XMonsterCData>();
            // Init looks up the saved seat by desk type. When that or the table entry fails, the
            // desk stays free and is filled like an empty one.
            if (!d.data->Init(d.type)) {
                d.data.reset();
                continue;
            }
            const XMonsterVo* vo = d.data->MonsterVo();
            if (!vo) {
                d.data.reset();
                continue;
            }
            d.attr = std::make_unique<SimMonster>(*vo);
            d.monster = seat->MonsterID();
            d.state = Desk::State::Seated;
            // Set back by the waiting time, so the monster can be tapped right at the start of the
            // session.
            d.satAt = -SIT_BEFORE_TAP;
            // The skill system was just created, so the sitting skill has to run again for its
            // effect to exist.
            d.attr->Sit();
        }
    }

    // Makes at most one transition per call, judged by m_Fine. A desk whose monster leaves
    // therefore stays free until a later call finds its new waiting time over.
    void AdvanceDesk(Desk& d) {
        switch (d.state) {
        case Desk::State::Free: {
            if (m_Fine < d.until || !DeskUsable(d)) return;
            const int32_t id = XMonsterRandom::SP()->MonsterID();
            // A negative id means nobody can come now; the desk tries again after the longest
            // spawn pause.
            if (id < 0) {
                d.until = m_Fine + XSpawnMonster::MAX_SPAWN_TIME;
                return;
            }
            const XMonsterVo* vo = XMonsterVoCfgMgr::SP()->GetConfig(id);
            if (!vo) {
                d.until = m_Fine + XSpawnMonster::MAX_SPAWN_TIME;
                return;
            }
            d.monster = id;
            // Created at the door, so the monster's attributes and skill exist before it sits. The
            // sitting skill waits for the seat.
            d.attr = std::make_unique<SimMonster>(*vo);
            d.state = Desk::State::Walking;
            d.until = m_Fine + WALK_IN;
            return;
        }
        case Desk::State::Walking: {
            if (m_Fine < d.until) return;
            d.data = std::make_shared<XMonsterCData>();
            // The handler fills the data object passed along. If it is not ready afterwards, the
            // seat was not taken and the monster is dropped.
            Send(XEvent::UD_MonsterSitDesk, VLArgs::Of(d.monster, d.type, d.data));
            if (!d.data->IsReady()) {
                d.attr.reset();
                d.state = Desk::State::Free;
                d.until = m_Fine + XSpawnMonster::MAX_SPAWN_TIME;
                return;
            }
            d.state = Desk::State::Seated;
            d.satAt = m_Fine;
            d.attr->Sit();
            return;
        }
        case Desk::State::Seated: {
            if (!d.data || !d.data->MonsterVo()) return;
            // The lesson ends when its elapsed time reaches the time in the monster's table entry.
            // Both the passing seconds and TapDesk lead here.
            if (d.data->CurTime() < d.data->MonsterVo()->Time()) return;
            // Leaving skills may change what the payout reads.
            d.attr->Leave();
            // Copied again after the leaving skill, so the payout event reads the changed
            // attributes.
            d.attr->CopyTo(*d.data);
            Send(XEvent::UD_MonsterLiveDesk, VLArgs::Of(d.monster, d.type));
            // The payout may have changed a value in the data object, and the monster carries it
            // on to the door.
            d.attr->CopyBack(*d.data);
            d.coinsAt = m_Fine;
            // Dropped at once, so the desk can no longer be tapped.
            d.data.reset();
            // It walks to the door; its classroom skill lets go of the others on the next pass.
            m_Leaving.push_back({m_Fine + WALK_IN, std::move(d.attr)});
            d.state = Desk::State::Free;
            d.until =
                m_Fine + VLUtility::SharedRandom().Range(XSpawnMonster::MIN_SPAWN_TIME, XSpawnMonster::MAX_SPAWN_TIME);
            return;
        }
        }
    }

    // ---- the active player: one look every 0.2 s, the cadences of the game's demo bot ----
    struct BotTimers {
        // Renovation starts with its full 20 seconds and is due as soon as the first minute is
        // over. Work and research start at 0 and follow about 15 seconds later. Recruiting starts
        // with 30 and is due on the first look.
        double playing = 0, sinceReward = 0, sinceRecruit = 30, sinceRenovate = 20, sinceResearch = 0, sinceWork = 0,
               sinceMarket = 30, sinceLibrary = 0;
        double busyUntil = 0; // the finger is in a menu until then
        // Where BotTap begins its next round of the desks.
        int nextDesk = 0;
    };
    // Seconds a menu visit keeps the finger away from the room: the presses of the visit at one
    // look each, and the screens' opening and closing.
    static constexpr double LOOK = 0.2, REWARD_VISIT = 1.0, RECRUIT_VISIT = 3.0, RENOVATE_VISIT = 2.0,
                            RESEARCH_VISIT = 3.0, WORK_VISIT = 3.0, MARKET_VISIT = 2.0, LIBRARY_VISIT = 3.0;

    void BotSecond() {
        for (int look = 0; look < 5; ++look) {
            // The room moves on between the looks: arrivals, walks and lesson ends at 0.2 s.
            const double at = m_Clock - 1.0 + LOOK * (look + 1);
            m_Fine = at;
            for (Desk& d : m_Desks) AdvanceDesk(d);
            std::erase_if(m_Leaving, [this](const Leaving& l) { return l.gone <= m_Fine; });
            m_Bot.playing += LOOK;
            m_Bot.sinceReward += LOOK;
            m_Bot.sinceRecruit += LOOK;
            // The growth timers stand still during the first minute, so only their starting values
            // count when it ends.
            if (m_Bot.playing >= GROW_START) {
                m_Bot.sinceRenovate += LOOK;
                m_Bot.sinceResearch += LOOK;
                m_Bot.sinceWork += LOOK;
                m_Bot.sinceMarket += LOOK;
                m_Bot.sinceLibrary += LOOK;
            }
            // An open menu stops taps and collecting, while the desks and the timers above keep
            // running.
            if (at < m_Bot.busyUntil) continue;
            double busy = BotMenus();
            if (busy > 0) {
                m_Bot.busyUntil = at + busy;
                continue;
            }
            // Coins first: gold on the floor is gold the player does not have yet.
            if (!CollectOne()) BotTap();
        }
        DetectUnlocks();
    }

    // The pop-ups, the reward panel, recruiting and the growth goals, in the bot's order; the
    // seconds the visit takes, or 0 when there was nothing to do.
    double BotMenus() {
        // The first visit that is due wins and ends the call, so the order of these checks is the
        // order of priority. The others keep their time and come up on a later look.
        if (m_Bot.sinceReward >= 300.0) {
            m_Bot.sinceReward = 0;
            ClaimReward("reward");
            return REWARD_VISIT;
        }
        if (m_Bot.sinceRecruit >= 30.0) {
            const int64_t price = XCalculationFormula::CertificateGoldPrice(Main().DailyCertificateGoldCount());
            // A negative price counts as nothing on offer.
            const bool canBuy = price >= 0 && Gold() >= price;
            if (XMaterialMgr::CertificateNum() >= 1 || canBuy) {
                if (XMaterialMgr::CertificateNum() < 1)
                    Send(XEvent::UD_CertificateBuy, VLArgs::Of(XReceiveCertificateEnum::Gold));
                Send(XEvent::UD_TeacherLottery, VLArgs::Of(1, false));
                Send(XEvent::UD_TeacherLotteryConfirm);
                // Reset only after a draw. Without certificate or gold the check repeats on each
                // free look until one of them is there.
                m_Bot.sinceRecruit = 0;
                return RECRUIT_VISIT;
            }
        }
        if (m_Bot.playing < GROW_START) return 0;
        if (m_Bot.sinceRenovate >= 20.0) {
            // Reset even when nothing can be bought, unlike recruiting, so the next try comes 20
            // seconds later.
            m_Bot.sinceRenovate = 0;
            const XFurnitureVo* next = CheapestUpgrade();
            if (next) {
                Send(XEvent::UD_FurnitureUnLock, VLArgs::Of(static_cast<int32_t>(next->ID()), false));
                // The rules may refuse the purchase, so the piece is put in place only if it is
                // really owned now.
                if (Main().HasFurniture(next->ID()))
                    Send(XEvent::UD_FurnitureChange, VLArgs::Of(static_cast<int32_t>(next->ID())));
                return RENOVATE_VISIT;
            }
        }
        if (m_Bot.sinceWork >= 15.0) {
            m_Bot.sinceWork = 0;
            // A visit that found nothing to do returns 0 and lets the checks below have their turn
            // on the same look.
            if (double busy = BotWork(); busy > 0) return busy;
        }
        if (m_Bot.sinceResearch >= 15.0) {
            m_Bot.sinceResearch = 0;
            if (double busy = BotResearch(); busy > 0) return busy;
        }
        // What the demo bot has no plan for yet, an active player does: the library's textbook
        // upgrades and the teachers' stars, looked at every half minute.
        if (m_Bot.sinceLibrary >= 30.0) {
            m_Bot.sinceLibrary = 0;
            // Kept in two variables so that both upgrades are tried; joining the calls with ||
            // would skip the second after a success.
            const bool books = UpgradeTextbooks();
            const bool stars = UpgradeTeachers();
            if (books || stars) return LIBRARY_VISIT;
        }
        return 0;
    }

    // The room piece the bot renovates: the cheapest next variant it can pay, new classroom
    // desks first (each seats another paying monster).
    const XFurnitureVo* CheapestUpgrade() const {
        const XFurnitureVo* best = nullptr;
        bool bestDesk = false;
        for (const auto& [key, po] : Room().Furnitures()) {
            const XFurnitureVo* cur = XFurnitureVoCfgMgr::SP()->GetConfig(po->FurnitureID());
            // Only the direct successor of the piece that stands in the room is a candidate; a
            // piece without one is at the end of its chain.
            if (!cur || cur->NextID() <= 0) continue;
            const XFurnitureVo* next = XFurnitureVoCfgMgr::SP()->GetConfig(cur->NextID());
            if (!next || Main().HasFurniture(next->ID()) || Main().Prestige() < next->Prestige() ||
                Gold() < next->Gold())
                continue;
            // Types 10101 to 10106 divided by 100 give 101, the classroom desks. FactroyID 0 on
            // the current piece marks a place that does not seat monsters yet.
            const bool desk = cur->Type() / 100 == 101 && cur->FactroyID() == 0;
            // A new desk beats any other piece whatever the price, so one for 5000 wins over a
            // lamp for 300. Within the same group the cheaper one wins.
            if (!best || (desk && !bestDesk) || (desk == bestDesk && next->Gold() < best->Gold())) {
                best = next;
                bestDesk = desk;
            }
        }
        return best;
    }

    double BotWork() {
        const auto& works = XTaskDataMgr::SP()->TaskWorks();
        // The pointer is tested first, so missing task data counts as a limit already reached.
        const bool underLimit = XTaskDataMgr::TaskPo() && XTaskDataMgr::TaskPo()->TaskWorkCount() < WORK_DAILY_LIMIT;
        const bool freeTeacher = !IdleTeachers().empty();
        // No videos here: a running task is not worth a visit (nothing would speed it up).
        bool worth = false;
        for (const auto& w : works)
            worth = worth || w->TaskState() > 1 || (w->TaskState() == 0 && freeTeacher && underLimit);
        if (!worth) return 0;
        Work(underLimit ? 1 : 0); // finished ones collected, one start per visit
        return WORK_VISIT;
    }

    double BotResearch() {
        bool finished = false, running = false, idleDesk = false;
        for (int32_t desk = 20101; desk <= 20104; ++desk) {
            auto furniture = Room().GetFurniturePo(desk);
            const XFurnitureVo* fvo =
                furniture ? XFurnitureVoCfgMgr::SP()->GetConfig(furniture->FurnitureID()) : nullptr;
            if (!fvo || fvo->FactroyID() != 4) continue;
            auto rd = Main().GetBookRDPo(desk);
            finished = finished || (rd && rd->RDType() == static_cast<int32_t>(XBookRDType::End));
            // A desk with no research entry at all is idle; a finished one still has to be
            // collected first.
            running = running || (rd && rd->RDType() == static_cast<int32_t>(XBookRDType::Dev));
            idleDesk = idleDesk || !rd;
        }
        int materials = 0;
        // Ids from 9100 up are left out here just as in Research, so both agree on what can be
        // used.
        for (const auto& m : Main().Materials())
            if (m->Quantity() > 0 && m->MaterialID() < 9100) materials += m->Quantity();
        if (finished || running) {
            Research();
            return RESEARCH_VISIT;
        }
        if (!idleDesk || IdleTeachers().empty()) return 0;
        // A recipe takes two materials. Below 4 the market comes first if it is due; otherwise 2
        // or 3 are enough to try a recipe.
        if (materials < 4 && m_Bot.sinceMarket >= 30.0) {
            m_Bot.sinceMarket = 0;
            BuyMaterial();
            return MARKET_VISIT;
        }
        if (materials >= 2) {
            Research();
            return RESEARCH_VISIT;
        }
        return 0;
    }

    // The first research material the market sells that the purse covers.
    void BuyMaterial() {
        const auto& slots = Main().MarketSlots();
        const auto& table = XMarketSlotVoCfgMgr::SP()->ItemTable();
        for (size_t i = 0; i < slots.size() && i < table.size(); ++i) {
            // Type 0 slots are paid in gold, so those the purse does not cover are skipped.
            if (table[i]->Type() == 0 && Gold() <= table[i]->Money()) continue;
            const size_t before = Main().Materials().size();
            const int64_t gold = Gold();
            Send(XEvent::UD_MarketBuy, VLArgs::Of(static_cast<int32_t>(i)));
            // The event returns nothing, so a purchase is recognised by changed gold or a changed
            // number of material entries. The first success ends the visit.
            if (Gold() != gold || Main().Materials().size() != before) return;
        }
    }

    // Takes the coins of at most one desk, because each pick-up uses up a look of the active
    // player.
    bool CollectOne() {
        for (Desk& d : m_Desks) {
            if (d.coinsAt < 0 || m_Fine - d.coinsAt < COINS_BEFORE_COLLECT) continue;
            Send(XEvent::UD_FurnitureCollectGold, VLArgs::Of(d.type));
            d.coinsAt = -1.0;
            return true;
        }
        return false;
    }

    // The bot's finger on the room: the next seated monster round the desks.
    void BotTap() {
        const int n = static_cast<int>(m_Desks.size());
        for (int i = 0; i < n; ++i) {
            // With six desks and nextDesk at 4, the order is 4, 5, 0, 1, 2, 3. If desk 5 is the
            // first that can be tapped, the next round starts at 0.
            Desk& d = m_Desks[static_cast<size_t>((m_Bot.nextDesk + i) % n)];
            if (d.state != Desk::State::Seated || !d.data || m_Fine - d.satAt < SIT_BEFORE_TAP) continue;
            m_Bot.nextDesk = (m_Bot.nextDesk + i + 1) % n;
            TapDesk(d);
            return;
        }
    }

    void TapDesk(Desk& d) {
        d.lastTap = m_Fine;
        d.attr->CopyTo(*d.data);
        const XAttackResultVo& hit = d.data->TouchAttack();
        // The result is used before AdvanceDesk runs, because that call may drop the lesson data.
        m_P.income["taps"] += hit.Gold;
        ++m_Taps;
        if (hit.AttackResult != XAttackResult::Attack_Normal) {
            ++m_Crits;
            // emplace keeps an existing entry, so the time of the first one stays.
            m_P.firsts.emplace("first critical tap", Since());
        }
        d.coinsAt = m_Fine;
        // A tap that uses the lesson up sends the monster off at once, as in the room.
        AdvanceDesk(d);
    }

    // The bot's finger: the seated monster that has waited longest for a tap.
    void Tap() {
        Desk* best = nullptr;
        for (Desk& d : m_Desks) {
            if (d.state != Desk::State::Seated || !d.data || m_Fine - d.satAt < SIT_BEFORE_TAP) continue;
            // The strict comparison keeps the earlier desk when two have waited equally long.
            if (!best || d.lastTap < best->lastTap) best = &d;
        }
        if (best) TapDesk(*best);
    }

    // The casual and idle players pick up all ripe coins in one go, while CollectOne handles one
    // desk per look.
    void CollectReady() {
        for (Desk& d : m_Desks) {
            if (d.coinsAt < 0 || m_Fine - d.coinsAt < COINS_BEFORE_COLLECT) continue;
            Send(XEvent::UD_FurnitureCollectGold, VLArgs::Of(d.type));
            d.coinsAt = -1.0;
        }
    }

    // What the desks hold at the start (the lessons that ended while the game was closed).
    void CollectAll(const char* what) {
        // Only an event row is written. The gold was booked as income when the lesson or tap
        // earned it, so adding it here would count it twice.
        const int64_t before = Gold();
        for (const auto& [key, po] : Room().Furnitures()) {
            const XFurnitureVo* vo = XFurnitureVoCfgMgr::SP()->GetConfig(po->FurnitureID());
            if (vo && po->Gold() > 0) Send(XEvent::UD_FurnitureCollectGold, VLArgs::Of(vo->Type()));
        }
        if (Gold() > before) Record("event", fmt::format("{} {}", what, Gold() - before));
    }

    void ClaimReward(const char* source) {
        // The reward is measured as the change in gold, so a claim that yields nothing adds 0 and
        // writes no row.
        const int64_t before = Gold();
        Send(XEvent::UD_AdditionalReward, VLArgs::Of(false));
        m_P.income[source] += Gold() - before;
        if (Gold() > before) Record("event", fmt::format("{} {}", source, Gold() - before));
    }

    // The furniture panel's cheapest pressable purchase, bought and put in its place.
    void BuyFurniture() {
        const XFurnitureVo* best = nullptr;
        for (const auto& [id, vo] : XFurnitureVoCfgMgr::SP()->ItemTable()) {
            if (vo->FactroyID() == 0) continue;
            // The panel's own button rule decides whether the piece can be bought, so prices and
            // conditions are not repeated here.
            XButtonState state = XRuleFurnitureItemButton::Execute(*vo);
            if (state.State != XFurniturePanelItemButtonEnum::Buy || !state.Pressable) continue;
            // Only a piece that is better than what stands there: the next one of its chain.
            auto slot = Room().GetFurniturePo(vo->Type());
            if (!slot) continue;
            const XFurnitureVo* current = XFurnitureVoCfgMgr::SP()->GetConfig(slot->FurnitureID());
            if (!current || current->NextID() != vo->ID()) continue;
            if (!best || vo->Gold() < best->Gold()) best = vo;
        }
        if (!best) return;
        Send(XEvent::UD_FurnitureUnLock, VLArgs::Of(static_cast<int32_t>(best->ID()), false));
        if (Main().HasFurniture(best->ID()))
            Send(XEvent::UD_FurnitureChange, VLArgs::Of(static_cast<int32_t>(best->ID())));
    }

    // The office, the teachers and the market, every half minute of an open game.
    void Manage() {
        // Teachers: spend certificates on single draws.
        while (XMaterialMgr::CertificateNum() > 0) {
            const int before = XMaterialMgr::CertificateNum();
            Send(XEvent::UD_TeacherLottery, VLArgs::Of(1, false));
            Send(XEvent::UD_TeacherLotteryConfirm);
            // A draw that uses up no certificate was refused; without this exit the loop would not
            // end.
            if (XMaterialMgr::CertificateNum() >= before) break;
        }
        UpgradeTeachers();
        Research();
        Work();
        UpgradeTextbooks();
        // The market, when its price is small beside the purse.
        const auto& slots = Main().MarketSlots();
        for (size_t i = 0; i < slots.size(); ++i) {
            const auto& table = XMarketSlotVoCfgMgr::SP()->ItemTable();
            const XMarketSlotVo* vo = i < table.size() ? table[i] : nullptr;
            // A price of 100 needs more than 2000 gold in the purse, so the market does not eat up
            // the money for furniture.
            if (vo && Gold() > 20 * vo->Money()) Send(XEvent::UD_MarketBuy, VLArgs::Of(static_cast<int32_t>(i)));
        }
    }

    // Star upgrades the teacher screen offers; true when one was bought.
    bool UpgradeTeachers() {
        bool any = false;
        for (const auto& [key, po] : Main().Teachers()) {
            const XTeacherVo* vo = XTeacherVoCfgMgr::SP()->GetConfig(po->TeacherID());
            if (vo && XRuleTeacherInfoUpgradeButton::Execute(*vo)) {
                Send(XEvent::UD_TeacherUpgrade, VLArgs::Of(vo->ID()));
                any = true;
            }
        }
        return any;
    }

    // Textbook upgrades the library offers; true when one was bought.
    bool UpgradeTextbooks() {
        bool any = false;
        for (const auto& [key, po] : Main().Teacbooks()) {
            const XTeacbookVo* vo = XTeacbookVoCfgMgr::SP()->GetConfig(po->TeacbookID());
            // The level is the index of the next upgrade step, so a level equal to the number of
            // steps means the book is complete.
            if (!vo || po->Level() < 0 || static_cast<size_t>(po->Level()) >= vo->Upgrade().size()) continue;
            if (XRuleTeacbookInfoButton::Execute(vo->Upgrade()[static_cast<size_t>(po->Level())])) {
                Send(XEvent::UD_TeacbookUpgrade, VLArgs::Of(vo->ID()));
                any = true;
            }
        }
        return any;
    }

    std::vector<int32_t> IdleTeachers() const {
        // The ids are copied, so callers can send events while going through them. The list is out
        // of date once a teacher is given work and has to be fetched again.
        std::vector<int32_t> out;
        for (const auto& [key, po] : Main().Teachers()) {
            if (po->DevType() == 0 && !po->IsWorkTask()) out.push_back(po->TeacherID());
        }
        return out;
    }

    void Research() {
        for (int32_t desk = 20101; desk <= 20104; ++desk) {
            auto furniture = Room().GetFurniturePo(desk);
            if (!furniture) continue;
            const XFurnitureVo* fvo = XFurnitureVoCfgMgr::SP()->GetConfig(furniture->FurnitureID());
            if (!fvo || fvo->FactroyID() != 4) continue;
            if (auto rd = Main().GetBookRDPo(desk)) {
                if (rd->RDType() == static_cast<int32_t>(XBookRDType::End))
                    Send(XEvent::UD_TeacbookMergeResult, VLArgs::Of(desk, false));
                // A desk with an entry is left alone for the rest of this call. One just collected
                // gets its new research on the next visit.
                continue;
            }
            // Gathered anew for each desk, since starting research on the previous one may have
            // used materials up.
            std::vector<int32_t> held;
            for (const auto& m : Main().Materials()) {
                if (m->Quantity() > 0 && m->MaterialID() < 9100) held.push_back(m->MaterialID());
            }
            bool started = false;
            for (int32_t teacher : IdleTeachers()) {
                const XTeacherVo* tvo = XTeacherVoCfgMgr::SP()->GetConfig(teacher);
                if (!tvo) continue;
                for (size_t a = 0; a < held.size() && !started; ++a) {
                    // Starting at a tries each pair once, including a material with itself, which
                    // needs two pieces of it. Three kinds give six pairs.
                    for (size_t b = a; b < held.size() && !started; ++b) {
                        if (a == b && XMaterialMgr::GetMaterialNum(held[a]) < 2) continue;
                        XTeacbookMergeFindVo find;
                        // The lookup takes the smaller id first, so both orders of a pair lead to
                        // the same recipe.
                        find.Material1 = std::min(held[a], held[b]);
                        find.Material2 = std::max(held[a], held[b]);
                        find.Teacher = teacher;
                        find.TeacherLevel = tvo->Level();
                        const XTeacbookMergeVo* recipe = XTeacbookMergeVoCfgMgr::SP()->GetConfig(find);
                        // A book already owned is upgraded with pages, not researched again.
                        if (!recipe || Main().GetTeacbookPo(recipe->Teacbook())) continue;
                        auto items = std::make_shared<std::vector<int32_t>>(
                            std::vector<int32_t>{teacher, find.Material1, find.Material2});
                        Send(XEvent::UD_TeacbookMerge, VLArgs::Of(desk, items, false));
                        // The event may be refused; only an entry at the desk proves that the
                        // research began. Otherwise the search goes on with the next pair.
                        started = Main().GetBookRDPo(desk) != nullptr;
                    }
                }
                if (started) break;
            }
        }
    }

    // Collects what is finished and starts open tasks, at most `starts` of them.
    void Work(int starts = 1 << 30) {
        const auto& works = XTaskDataMgr::SP()->TaskWorks();
        for (size_t i = 0; i < works.size(); ++i) {
            const int state = works[i]->TaskState();
            // Finished tasks are collected in a pass of their own before any start, so that the
            // second pass can use teachers who have just become free.
            if (state == 2 || state == 3) {
                const int64_t before = Gold();
                Send(XEvent::UD_WorkTaskReceive, VLArgs::Of(static_cast<int32_t>(i)));
                m_P.income["work tasks"] += std::max<int64_t>(Gold() - before, 0);
            }
        }
        for (size_t i = 0; i < works.size(); ++i) {
            if (works[i]->TaskState() != 0) continue;
            std::vector<int32_t> idle = IdleTeachers();
            // The counter drops only when a teacher is available. With a limit of 1 the first open
            // task starts and the next one ends the loop.
            if (idle.empty() || starts-- <= 0) return;
            auto teachers = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{idle.front()});
            Send(XEvent::UD_WorkTaskStart, VLArgs::Of(static_cast<int32_t>(i), teachers));
        }
    }

    // The first minutes as the tutorial plays them: its commands in the table's order, at the
    // pace of its dialog lines and taps (about three minutes in all).
    void PlayTutorial() {
        // Moves the game clock and the scheduler but not the desks, so no monsters come during the
        // tutorial.
        auto wait = [this](int seconds) {
            for (int i = 0; i < seconds; ++i) {
                m_Clock += 1.0;
                ++m_P.played;
                XTimeManager::SetServerTime(Now());
                VLSchedule::SP()->Update(1.0f);
            }
        };
        auto give = [this](int64_t gold) {
            Send(XEvent::UD_Gold, VLArgs::Of(gold));
            m_P.income["tutorial"] += gold;
        };
        // The waits add up to 180 seconds. In a session of 120 seconds, as the idle profile has,
        // nothing is left for ordinary steps afterwards.
        wait(20);
        give(400); // the welcome
        wait(40);  // its monster walks in, is tapped twice and leaves; its coins are collected
        (void)TUTORIAL_MONSTER;
        give(700);
        wait(20);
        Send(XEvent::UD_FurnitureUnLock, VLArgs::Of(TUTORIAL_FURNITURE, false));
        // A piece has to be unlocked before it can take its place in the room.
        Send(XEvent::UD_FurnitureChange, VLArgs::Of(TUTORIAL_FURNITURE));
        Send(XEvent::UD_Guide, VLArgs::Of(1, 15));
        (void)TUTORIAL_DESK;
        wait(30);
        Send(XEvent::UD_GuideTeacherLottery);
        wait(15);
        Send(XEvent::UD_GuideTeacherLotteryConfirm);
        Send(XEvent::UD_Guide, VLArgs::Of(1, 24));
        wait(10);
        Send(XEvent::UD_GuideBookCondition);
        wait(25);
        // The loop serves only to reach the first teacher in the map and stops after one pass;
        // without a teacher nothing is started.
        for (const auto& [key, po] : Main().Teachers()) {
            auto items = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{po->TeacherID(), 9003, 9007});
            Send(XEvent::UD_TeacbookMerge, VLArgs::Of(TUTORIAL_OFFICE_DESK, items, false));
            break;
        }
        wait(5);
        // Speeding up comes before asking for the result, since five seconds of waiting alone need
        // not finish the research.
        Send(XEvent::UD_TeacbookMergeSpeedUp, VLArgs::Of(TUTORIAL_OFFICE_DESK, true));
        wait(1);
        Send(XEvent::UD_TeacbookMergeResult, VLArgs::Of(TUTORIAL_OFFICE_DESK, true));
        Send(XEvent::UD_Guide, VLArgs::Of(1, 36));
        wait(10);
        Send(XEvent::UD_GuideGiveItem);
        Send(XEvent::UD_GuideGiveCertificate);
        Send(XEvent::UD_Guide, VLArgs::Of(1, -1));
        wait(4);
        // Called here so that what the tutorial gave appears in the CSV before the row that ends
        // it.
        DetectUnlocks();
        Record("event", "tutorial done");
        m_P.firsts.emplace("tutorial done", Since());
    }

    // ---- what the player has, and what is new ----
    struct Snapshot {
        std::set<int32_t> furniture, monsters, teachers, textbooks, tokens;
        int32_t level = 0;
    };
    void TakeSnapshot(Snapshot& s) const {
        s = Snapshot{};
        XMainUD* ud = XMainDataMgr::MainUD();
        if (!ud) return;
        s.furniture = ud->Po().Furnitures();
        for (const auto& [k, po] : ud->Monsters()) s.monsters.insert(po->MonsterID());
        for (const auto& [k, po] : ud->Teachers()) s.teachers.insert(po->TeacherID());
        // Id and level share one number, so a level gained looks like a new entry: book 3001 at
        // level 2 becomes 30012.
        for (const auto& [k, po] : ud->Teacbooks()) s.textbooks.insert(po->TeacbookID() * 10 + po->Level());
        for (const auto& po : ud->Tokens()) s.tokens.insert(po->TokenID());
        s.level = ud->SchoolLevel();
    }
    void DetectUnlocks() {
        Snapshot now;
        TakeSnapshot(now);
        auto diff = [this](const std::set<int32_t>& a, const std::set<int32_t>& b, const char* what) {
            // Only additions are reported; an id that has disappeared since the last snapshot
            // leaves no row.
            for (int32_t id : a)
                if (!b.count(id)) Unlock(fmt::format("{} {}", what, id));
        };
        diff(now.furniture, m_Known.furniture, "furniture");
        diff(now.monsters, m_Known.monsters, "monster");
        diff(now.teachers, m_Known.teachers, "teacher");
        diff(now.textbooks, m_Known.textbooks, "textbook");
        diff(now.tokens, m_Known.tokens, "token");
        // A jump from level 3 to 5 reports 4 and 5 separately, so no level is missing among the
        // milestones.
        for (int32_t l = m_Known.level + 1; l <= now.level; ++l) {
            Unlock(fmt::format("school level {}", l));
            m_P.firsts.emplace(fmt::format("school level {}", l), Since());
        }
        for (int64_t mark : {1000000LL, 1000000000LL, 1000000000000LL}) {
            const std::string name = mark == 1000000LL ? "gold 1M" : mark == 1000000000LL ? "gold 1B" : "gold 1T";
            // Looks at the gold held at this moment, not at the sum earned. Once noted, the mark
            // is not repeated when the gold is spent and regained.
            if (Gold() >= mark && !m_P.firsts.count(name)) {
                m_P.firsts.emplace(name, Since());
                Record("event", name);
            }
        }
        m_Known = std::move(now);
    }
    void Unlock(const std::string& what) {
        // The report picks its gaps by this kind of row, so the word must stay the same in both
        // places.
        Record("unlock", what);
        m_P.lastEventAt = Since();
    }

    void Record(const char* kind, const std::string& event) {
        XMainUD* ud = XMainDataMgr::MainUD();
        if (!ud) return;
        const int64_t since = Since();
        int desks = 0;
        for (const Desk& d : m_Desks) desks += DeskUsable(d);
        // The column order must match the header in Run, the indexes in Summarise and ReadRows,
        // and the column numbers in the gnuplot script. The day counts full 24 hours from t0:
        // after a start at 08:00, day 2 begins at 08:00 the next morning.
        m_Csv << since << ',' << m_P.played << ',' << since / DAY + 1 << ',' << kind << ',' << ud->Gold() << ','
              << ud->Prestige() << ',' << ud->SchoolLevel() << ',' << desks << ',' << ud->Teachers().size() << ','
              << ud->Teacbooks().size() << ',' << ud->Monsters().size() << ',' << ud->Tokens().size() << ',' << event
              << '\n';
    }

    // ---- state between sessions (the rest is in the saves) ----
    void SaveState() {
        std::ofstream out(m_Out / "sim-state.txt", std::ios::binary | std::ios::trunc);
        out << "t0 " << m_P.t0 << "\nsessions " << m_P.sessionsDone << "\nlast " << m_P.lastEventAt << "\nplayed "
            << m_P.played << "\ntutorial " << m_P.tutorialDone << "\ntaps " << m_Taps << "\ncrits " << m_Crits
            << "\nlessons " << m_Lessons << '\n';
        // The value comes before the name because names contain spaces and LoadState takes the
        // rest of the line as the name.
        for (const auto& [k, v] : m_P.income) out << "income " << v << ' ' << k << '\n';
        for (const auto& [k, v] : m_P.firsts) out << "first " << v << ' ' << k << '\n';
        // Flushed together with the state, so the rows on disk reach up to the same session
        // boundary.
        m_Csv.flush();
    }
    // Reads pairs of key and value in any order. An unknown key makes the whole file invalid, so a
    // key added to SaveState must be added here too.
    bool LoadState() {
        std::ifstream in(m_Out / "sim-state.txt", std::ios::binary);
        if (!in) return false;
        std::string key;
        while (in >> key) {
            if (key == "t0")
                in >> m_P.t0;
            else if (key == "sessions")
                in >> m_P.sessionsDone;
            else if (key == "last")
                in >> m_P.lastEventAt;
            else if (key == "played")
                in >> m_P.played;
            else if (key == "tutorial")
                in >> m_P.tutorialDone;
            else if (key == "taps")
                in >> m_Taps;
            else if (key == "crits")
                in >> m_Crits;
            else if (key == "lessons")
                in >> m_Lessons;
            else if (key == "income" || key == "first") {
                int64_t v = 0;
                std::string name;
                in >> v;
                std::getline(in, name);
                // Reading the number leaves the separating blank in front of the name; kept, it
                // would create a second entry beside the real one.
                name.erase(0, name.find_first_not_of(' '));
                (key == "income" ? m_P.income : m_P.firsts)[name] = v;
            } else
                return false;
        }
        // A file without a start time does not count as a state to resume.
        return m_P.t0 > 0;
    }

    Result Summarise() {
        Result r;
        // The last state is in the CSV's last line.
        std::ifstream in(m_Out / "run.csv");
        std::string line, last;
        while (std::getline(in, line)) last = line;
        // The game's data is gone after the last Shutdown, so the final figures come from the last
        // CSV row, which PlaySession writes on closing.
        std::stringstream ls(last);
        std::vector<std::string> cells;
        for (std::string c; std::getline(ls, c, ',');) cells.push_back(c);
        // Column 6 is the highest one read, so a shorter line leaves the figures at their
        // defaults.
        if (cells.size() > 6) {
            r.playedSeconds = std::atoll(cells[1].c_str());
            r.gold = std::atoll(cells[4].c_str());
            r.prestige = std::atoll(cells[5].c_str());
            r.schoolLevel = std::atoi(cells[6].c_str());
        }
        for (const auto& [k, v] : m_P.firsts) r.milestones.push_back({k, v});
        r.incomeBySource = m_P.income;
        r.deskGold = m_DeskGold;
        // The parentheses mark these entries as counts, and WriteReport keeps such names out of
        // the income total and the chart.
        r.incomeBySource["(taps made)"] = m_Taps;
        r.incomeBySource["(critical taps)"] = m_Crits;
        r.incomeBySource["(lessons ended in play)"] = m_Lessons;
        return r;
    }

    Options m_O;
    fs::path m_Out, m_Data;
    std::vector<Session> m_Schedule;
    std::ofstream m_Csv;
    // Start of the first calendar day; the session starts are counted from here and not from t0.
    int64_t m_Day0 = 0;
    int64_t m_SessionStart = 0;
    double m_Clock = 0.0; // whole seconds of the session (the game clock)
    double m_Fine = 0.0;  // the room's time between them (desks, the bot's finger)
    Persisted m_P;
    std::vector<Desk> m_Desks;
    // State of the last comparison; DetectUnlocks replaces it after reporting.
    Snapshot m_Known;
    int64_t m_Taps = 0, m_Crits = 0, m_Lessons = 0;
    BotTimers m_Bot;
    // Keeps a monster alive until it has reached the door, so the effects of its skills last
    // through the walk. The time is in session seconds, so Shutdown empties the list before the
    // clock starts again.
    struct Leaving {
        double gone;
        std::unique_ptr<SimMonster> monster;
    };
    std::vector<Leaving> m_Leaving;
    int64_t m_DeskGold = 0;
    // Set only at the end of a complete Boot and cleared by Shutdown, which makes a second
    // Shutdown do nothing.
    bool m_Booted = false;
    bool m_Settling = false;
};

} // namespace

// The options are copied into the simulator, so the caller's object need not outlive this call.
// Failures are reported in the result's error text.
Result Run(const Options& options) {
    Sim sim(options);
    return sim.Run();
}

} // namespace balance
