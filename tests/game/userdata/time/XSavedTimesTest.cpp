/*
 * Checks the search for the newest timestamp among the saved player records. Records are written
 * one after another into a temporary store, each with a later stamp than the last, so each step
 * shows that one more kind of record is looked at. The folder and key given to the search match
 * those of the store, and the steps depend on what earlier ones left on disk.
 */
#include "game/userdata/time/XSavedTimes.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "framework/save/TempDir.h"
#include "framework/save/VLSaveData.h"
#include "game/userdata/XMainUD.h"
#include "game/userdata/XRoomUD.h"
#include "game/userdata/XTaskDataMgr.h"
#include "game/userdata/XUserDataFactroy.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/XUserDataJson.h"
#include "game/userdata/rule/XDefine.h"

namespace {

// Seconds since the start of year 1: 737454 whole days plus 28800 s.
constexpr int64_t T0 = 63716054400; // 2020-01-31 08:00:00 on the game clock

// A first-run record of the given kind, with members changed as JSON.
template <typename T> std::string Record(std::shared_ptr<T> po, const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json j = nlohmann::json::parse(XUserDataJson::ToText(*po));
    edit(j);
    return j.dump();
}

} // namespace

TEST(XSavedTimesTest, NewestStampOfEveryRecordAndCopyCounts) {
    XUserDataHooks::ServerNow = [] { return T0; };
    TempDir dir;
    VLSaveData store;
    store.Init(dir.Str(), XDefine::Key());
    EXPECT_EQ(XSavedTimes::Newest(dir.Str(), XDefine::Key()), std::nullopt) << "an empty folder";

    store.WriteData(XMainUD::FILE_NAME, Record(XUserDataFactroy::CreateXMainPo(), [](nlohmann::json& j) {
                        j["teachers"]["1001"] = {{"teacherID", 1001}, {"devType", 1}, {"devTiming", T0 + 500}};
                    }));
    EXPECT_EQ(XSavedTimes::Newest(dir.Str(), XDefine::Key()), T0 + 500) << "a teacher's rest start";

    store.WriteData(XRoomUD::FILE_NAME, Record(XUserDataFactroy::CreateXRoomPo(), [](nlohmann::json& j) {
                        j["monsters"] = {{{"monsterID", 1}, {"classroomDeskType", 10101}, {"time", T0 + 900}}};
                    }));
    EXPECT_EQ(XSavedTimes::Newest(dir.Str(), XDefine::Key()), T0 + 900) << "a seated monster";

    // Only the backup name exists for this record so far, so the new maximum can come from nowhere
    // else.
    store.WriteData(std::string(XTaskDataMgr::FILE_NAME) + VLSaveData::BACKUP_SUFFIX,
                    Record(XUserDataFactroy::CreateXTaskPo(), [](nlohmann::json& j) {
                        j["taskWorks"] = {{{"taskID", 1}, {"taskTime", T0 + 4000}}};
                    }));
    EXPECT_EQ(XSavedTimes::Newest(dir.Str(), XDefine::Key()), T0 + 4000) << "a last good copy counts too";

    // A record that does not parse, or not a file at all, is passed over (and never blocks).
    store.WriteData(XTaskDataMgr::FILE_NAME, "{not json");
    std::filesystem::remove(dir.File(XRoomUD::FILE_NAME));
    // Opening a named pipe for reading normally waits for a writer, so a search that opened it
    // blindly would hang here.
    ASSERT_EQ(mkfifo(dir.File(XRoomUD::FILE_NAME).c_str(), 0600), 0);
    EXPECT_EQ(XSavedTimes::Newest(dir.Str(), XDefine::Key()), T0 + 4000);
    // The hook is static and would carry over into later tests.
    XUserDataHooks::ServerNow = nullptr;
}
