// The "while you were away" summary end to end: the real game in this process against a time
// service whose clock the test moves. A school closed with a seated monster, a running research
// and a running work task is opened three hours later; the offline result shows the time away,
// the gold the monster left on its desk and the finished research, and every figure equals the
// change between the saves written at closing and after the start-up settlement.
#include <gtest/gtest.h>

#include <atomic>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "e2e/GameSession.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Platform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "framework/save/VLEncrypt.h"
#include "framework/ui/VLUIMananger.h"
#include "framework/utility/VLUtility.h"
#include "game/config/XWorkTaskVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/room/XGameManager.h"
#include "game/room/monster/XMonster.h"
#include "game/room/monster/XRoomCharacterMgr.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/small/XOfflineIncomePanelCtrl.h"
#include "game/ui/small/XSmallPanelKit.h"
#include "game/userdata/XDataManager.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XRoomDataMgr.h"
#include "game/userdata/XSaveSettings.h"
#include "game/userdata/XTaskDataMgr.h"
#include "game/userdata/XUserDataJson.h"
#include "game/userdata/rule/XDefine.h"
#include "game/userdata/rule/XMaterialMgr.h"
#include "game/userdata/time/XTimeManager.h"

using namespace timedtest;

namespace {
constexpr int DESK = 10101;
constexpr int OFFICE_DESK = 20101;
constexpr int32_t RESEARCHER = 20001, WORKER = 20002, MATERIAL = 9001;

// What the four saves on disk say, read back independently of the running game.
struct Saved {
    XMainPo main;
    XRoomPo room;
    XTaskPo task;
};

template <typename T> T Read(const std::filesystem::path& dir, const char* name) {
    std::ifstream in(dir / name, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto text = VLEncrypt::DecryptToString(bytes, XSaveSettings::DEFAULT_SAVE_KEY);
    T record;
    std::string error;
    EXPECT_TRUE(text && XUserDataJson::FromText(*text, record, error)) << name << ": " << error;
    return record;
}

Saved ReadSaves(const std::filesystem::path& dir) {
    return {Read<XMainPo>(dir, "XMainData.vl"), Read<XRoomPo>(dir, "XRoomData.vl"), Read<XTaskPo>(dir, "XTaskData.vl")};
}

int64_t DeskGold(const XRoomPo& room) {
    int64_t sum = 0;
    for (const auto& [slot, po] : room.Furnitures()) sum += po->Gold();
    return sum;
}

int32_t ResearchState(const XMainPo& main) {
    auto it = main.BookRD().find(std::to_string(OFFICE_DESK));
    return it == main.BookRD().end() ? -1 : it->second->RDType();
}

} // namespace

TEST(XAwaySummaryTest, ReopenedThreeHoursLaterTheSummaryTellsWhatTheSettlementChanged) {
    CertPair cert = MakeCert("away");
    // Tomorrow 09:00 local: far from the daily reset, so the day does not turn meanwhile, and never
    // before the build date, which the game refuses as a wrong clock.
    const std::time_t tomorrow = std::time(nullptr) + 24 * 3600;
    std::tm start{};
    localtime_r(&tomorrow, &start);
    start.tm_hour = 9;
    start.tm_min = 0;
    start.tm_sec = 0;
    start.tm_isdst = -1;
    auto clock = std::make_shared<std::atomic<std::time_t>>(std::mktime(&start));
    timed::Options o;
    o.certFile = cert.cert;
    o.keyFile = cert.key;
    o.now = [clock] { return clock->load(); };
    RunningService svc(o);
    auto dir = TempRoot() / "away-summary";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    GameSession game(dir.string(), "https://127.0.0.1:" + std::to_string(svc.Port()) + XDefine::TIME_PATH, cert.cert);
    game.TutorialDone(); // a school past its tutorial
    ASSERT_TRUE(game.Start());

    // A seated monster, a research at the first office desk and the shortest offered work task.
    ASSERT_TRUE(game.RunUntil(
        [] {
            XMonster* m = XGameManager::SP()->RoomCharacterMgr()->GetDeskMonster(DESK);
            return m && m->CurStateID() == 0;
        },
        60));
    XMainDataMgr::SP()->UnLockTeacher(RESEARCHER);
    XMainDataMgr::SP()->UnLockTeacher(WORKER);
    XMaterialMgr::AddMaterial(MATERIAL, 2);
    XMainDataMgr::MainUD()->CalculateGold(1'000'000);
    XEventManager::SendEvent(
        XEvent::UD_TeacbookMerge,
        VLArgs::Of(OFFICE_DESK,
                   std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{RESEARCHER, MATERIAL, MATERIAL}),
                   false));
    ASSERT_EQ(ResearchState(XMainDataMgr::MainUD()->Po()), 1) << "the research started";
    const auto& works = XTaskDataMgr::TaskPo()->TaskWorks();
    int shortest = 0;
    for (size_t i = 1; i < works.size(); ++i)
        if (XWorkTaskVoCfgMgr::SP()->GetConfig(works[i]->TaskID())->Time() <
            XWorkTaskVoCfgMgr::SP()->GetConfig(works[shortest]->TaskID())->Time())
            shortest = static_cast<int>(i);
    XEventManager::SendEvent(XEvent::UD_WorkTaskStart, VLArgs::Of(shortest, std::make_shared<std::vector<int32_t>>(
                                                                                std::vector<int32_t>{WORKER})));
    ASSERT_EQ(works[static_cast<size_t>(shortest)]->TaskState(), 1) << "the work task started";
    const bool taskEnds =
        XWorkTaskVoCfgMgr::SP()->GetConfig(works[static_cast<size_t>(shortest)]->TaskID())->Time() <= 3 * 3600;
    game.Seconds(2);
    game.Stop();
    const Saved before = ReadSaves(dir);
    ASSERT_GT(before.main.LastOnlineTime(), 0) << "closing wrote the last second the game ran";
    ASSERT_FALSE(before.room.Monsters().empty());
    ASSERT_EQ(ResearchState(before.main), 1);

    clock->store(clock->load() + 3 * 3600);
    ASSERT_TRUE(game.Start());
    auto* panel = VLUIMananger::SP()->GetUICtrl<XOfflineIncomePanelCtrl>(XUIDefine::OfflineIncomePanel);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(game.RunUntil([panel] { return panel->IsShow(); }, 10)) << "the offline result came up";
    ASSERT_TRUE(panel->Summary().has_value());
    const XOfflineSummary summary = *panel->Summary();
    ASSERT_TRUE(XDataManager::SP()->FlushAll());
    const Saved after = ReadSaves(dir);

    // Time away: from the saved last second to the settlement's clock (the answer plus the
    // whole seconds the game had been running by then).
    const int64_t answered = XTimeManager::ServerTime() - before.main.LastOnlineTime();
    EXPECT_GE(summary.AwaySeconds, answered);
    EXPECT_LE(summary.AwaySeconds, answered + 2);
    EXPECT_GE(summary.AwaySeconds, 3 * 3600 - 60);
    EXPECT_FALSE(summary.AwayCapped);
    EXPECT_GT(summary.DeskGold, 0) << "the monster's lesson ended while away";
    EXPECT_EQ(summary.DeskGold, DeskGold(after.room) - DeskGold(before.room));
    EXPECT_EQ(ResearchState(after.main), 2);
    EXPECT_EQ(summary.ResearchDone, 1);
    const int32_t stateAfter = after.task.TaskWorks()[static_cast<size_t>(shortest)]->TaskState();
    EXPECT_EQ(summary.WorkTaskDone, stateAfter > 1 ? 1 : 0);
    EXPECT_EQ(stateAfter > 1, taskEnds);

    // The screen says the same.
    XOfflineIncomePanel* view = panel->GetView();
    auto shown = [view](const std::string& text) {
        for (eng::Text* t : view->m_SummaryTxts)
            if (t->GetGameObject()->GetTransform()->GetParent()->GetGameObject()->IsActiveSelf() &&
                t->GetText() == text)
                return true;
        return false;
    };
    EXPECT_TRUE(shown("🕐 离开了 " + XSmallPanelKit::DurationText(summary.AwaySeconds)));
    EXPECT_TRUE(shown("🪙 课桌上攒下了 " + VLUtility::MoneyToString(summary.DeskGold) + " 金币"));
    EXPECT_TRUE(shown("📚 完成了 1 项研究"));
    if (const char* shots = std::getenv("MS_PANEL_SHOTS")) {
        game.Frames(10);
        eng::Platform::RequestDraw();
        game.Frames(1);
        eng::Renderer::SavePng(std::string(shots) + "/50018-away-summary.png");
    }
    game.Stop();
}
