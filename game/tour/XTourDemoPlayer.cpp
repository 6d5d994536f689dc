/*
 * Fills the loaded player records with a fixed mid-game state and then saves them. Gold and
 * prestige come first, then furniture, teachers, materials, textbooks, research, the market and a
 * work task. Later steps build on earlier ones: the research names a teacher and materials added
 * before it, and the work task needs its teacher unlocked. Times are set back from a single
 * reading of the clock.
 */
#include "game/tour/XTourDemoPlayer.h"

#include <memory>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XMainUD.h"
#include "game/userdata/XRoomDataMgr.h"
#include "game/userdata/XRoomUD.h"
#include "game/userdata/XTaskDataMgr.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/rule/XMaterialMgr.h"
#include "game/userdata/time/XTimeMgr.h"

namespace {

// Classroom desks, office desks and a few pieces around them: (type, id in use).
constexpr std::pair<int32_t, int32_t> FURNITURE[] = {
    {10101, 10101001}, {10102, 10102001}, {10103, 10103001}, {10201, 10201001}, {10401, 10401001},
    {10501, 10501001}, {10701, 10701001}, {10802, 10802001}, {20101, 20101001}, {20102, 20102001},
    {20201, 20201001}, {20401, 20401001}, {20702, 20702001}, {20703, 20703001},
};
// Owned but not in use: the furniture panel shows 使用 for it.
constexpr int32_t SPARE_FURNITURE = 10101002;

// The first teacher is entered in the research desk's record, the second gets a star level and no
// job, and the third is sent on the work task.
constexpr int32_t TEACHER_RESEARCH = 20001;
constexpr int32_t TEACHER_FREE = 20002;
constexpr int32_t TEACHER_WORK = 20003;
// Also a furniture type in the table above, so the desk that holds the research is one the player
// has in use.
constexpr int32_t RESEARCH_DESK = 20101;
constexpr int64_t RESEARCH_AGO = 1800; // the running research started half an hour ago

} // namespace

void XTourDemoPlayer::Apply() {
    XMainUD* main = XMainDataMgr::MainUD();
    XRoomUD* room = XRoomDataMgr::RoomUD();
    XTaskPo* tasks = XTaskDataMgr::TaskPo();
    // All three records are checked before the first write, so a missing one leaves the player
    // untouched instead of half filled.
    if (!main || !room || !tasks) {
        eng::ErrorLog("tour: the player records are not loaded; the demo player is not applied");
        return;
    }
    const int64_t now = XUserDataHooks::Now();

    // A mid-game player finished the tutorial long ago; the guide's screens get their own stops.
    for (const char* group : {"1", "2", "3", "4"}) main->UpdateGuide(group, -1);
    // The call takes a change, not a total: with 1000 gold in hand it is given 2499000 to arrive
    // at 2500000. Prestige works the same way.
    main->CalculateGold(GOLD - main->Gold());
    main->CalculatePrestige(PRESTIGE - main->Prestige());
    for (auto [type, id] : FURNITURE) {
        // The piece is added to the player's furniture before the room puts it in use, so the room
        // does not refer to something the player lacks.
        main->AddFurniture(id);
        room->FurnitureChange(type, id);
    }
    main->AddFurniture(SPARE_FURNITURE);

    for (int32_t id : {TEACHER_RESEARCH, TEACHER_FREE, TEACHER_WORK}) XMainDataMgr::SP()->UnLockTeacher(id);
    if (auto t = main->GetTeacherPo(TEACHER_RESEARCH)) {
        t->SetDevType(static_cast<int32_t>(XTeacherRDType::Dev));
        t->SetIsFirst(false);
    }
    if (auto t = main->GetTeacherPo(TEACHER_FREE)) {
        t->SetStarLevel(1);
        t->SetIsFirst(false);
    }

    for (auto [id, num] : std::vector<std::pair<int32_t, int32_t>>{
             {9001, 4}, {9002, 2}, {9003, 1}, {9004, 3}, {9007, 2}, {9101, 30}, {9102, 6}})
        XMaterialMgr::AddMaterial(id, num);

    for (auto [id, level] : std::vector<std::pair<int32_t, int32_t>>{{8001, 2}, {8002, 1}, {8003, 5}}) {
        // A textbook the player already has keeps its level and is not added twice.
        if (main->HasTeacbook(id)) continue;
        auto book = std::make_shared<XTeacbookPo>();
        book->SetTeacbookID(id);
        book->SetLevel(level);
        main->AddTeacbook(book);
    }

    if (!main->HasBookRD(RESEARCH_DESK)) {
        auto rd = std::make_shared<XBookRDPo>();
        // The list starts with the teacher, followed by two of the materials added above.
        rd->SetRDItems({TEACHER_RESEARCH, 9001, 9002});
        rd->SetRDTime(now - RESEARCH_AGO);
        rd->SetRDType(1);
        main->AddBookRD(RESEARCH_DESK, rd);
    }

    // Market: slot 0 open after two purchases, slot 1 restocking, slot 2 open; the rest locked.
    while (main->MarketSlots().size() < 3) {
        // Each pass creates its own slot object. The loop ends with at least three slots, which
        // the fixed indexes 0 to 2 below rely on; slots that already existed are overwritten.
        auto slot = std::make_shared<XMarketSlotPo>();
        main->AddMarketSlot(slot);
    }
    const auto& slots = main->MarketSlots();
    slots[0]->SetMaterialID(9003);
    slots[0]->SetBuyCount(2);
    slots[0]->SetCoolingTime(-1);
    slots[1]->SetMaterialID(-1);
    // The restocking slot has material -1 and a time ten minutes ago; the open slots have a
    // material and -1 as their time.
    slots[1]->SetCoolingTime(now - 600);
    slots[2]->SetMaterialID(9005);
    slots[2]->SetBuyCount(0);
    slots[2]->SetCoolingTime(-1);

    // The first task is used only if it exists and is still in state 0; otherwise the whole
    // work-task step is skipped.
    if (!tasks->TaskWorks().empty() && tasks->TaskWorks()[0]->TaskState() == 0) {
        XTaskDataMgr::SP()->WorkTaskStart(0, {TEACHER_WORK});
        // Set after the start call, so the task counts as begun two minutes ago and not just now.
        tasks->TaskWorks()[0]->SetTaskTime(now - 120);
        if (auto t = main->GetTeacherPo(TEACHER_WORK)) {
            t->SetIsWorkTask(true);
            t->SetIsFirst(false);
        }
        XTaskDataMgr::SP()->SetTaskWorkCount(3);
    }
    main->SaveData();
    room->DelaySaveData();
    XTaskDataMgr::SP()->SaveData();
    eng::Log::Info("tour: demo player applied");
}
