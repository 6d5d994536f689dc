/*
 * Runs records through the save validator, first as JSON values and then as whole files through
 * new starts of the game. SetUp lets a first start write the four records and keeps them parsed in
 * m_Good, with the clock in m_Now. The record tests copy one of these, change one thing and pass
 * it to Passes, which parses the value and then checks it. The file tests close the session,
 * change a save or its key, start again with the tables loaded anew, and look at which copy was
 * used and what stayed in the folder.
 */
#include "UserDataFixture.h"

#include <functional>

#include <nlohmann/json.hpp>

#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XRoomDataMgr.h"
#include "game/userdata/XSaveValidator.h"
#include "support/ShippedTables.h"

namespace {
using nlohmann::json;
constexpr int64_t YEAR_9999 = 315506880000; // 9999-12-31 on the game clock, roughly
} // namespace

class XSaveValidatorTest : public UserDataFixture {
protected:
    // The tables have to be loaded before StartData, as the records are checked against them. If
    // an assertion fails here, GoogleTest does not run the test body.
    void SetUp() override {
        UserDataFixture::SetUp();
        ASSERT_TRUE(LoadShippedTables());
        // A first start writes the four records a real player starts with.
        StartData();
        XMainDataMgr::MainUD()->CalculateGold(500);
        ASSERT_TRUE(XDataManager::SP()->FlushAll());
        // Taken after the records were written, so that the times stored in them are not ahead of
        // the clock they are checked against.
        m_Now = XUserDataHooks::Now();
        for (const char* name : {"XMainData.vl", "XRoomData.vl", "XTaskData.vl", "XRDData.vl"})
            m_Good[name] = json::parse(Plain(name));
    }

    // A value can be refused at two stages: when it does not fit the record type, with the reason
    // starting "does not parse: ", or by Check on the parsed record. The raw value goes to Check
    // as well as the record. The caller picks the record type, since the JSON does not name it.
    template <typename T> bool Passes(const json& value, std::string& reason) {
        T record;
        std::string error;
        if (!XUserDataJson::FromValue(value, record, error)) {
            reason = "does not parse: " + error;
            return false;
        }
        return XSaveValidator::Check(value, record, m_Now, reason);
    }

    // Rewrites a save file with a valid cipher of the given record text.
    void WriteSave(const std::string& name, const std::string& text) {
        // Encrypting under the default key gives a file that decrypts normally, so the content
        // alone decides whether it is accepted.
        m_Dir.WriteBytes(name, VLEncrypt::Encrypt(text, XSaveSettings::DEFAULT_SAVE_KEY));
    }

    int64_t m_Now = 0;
    std::map<std::string, json> m_Good;
};

// The refusals below mean something only because the unchanged records pass; a failure here makes
// the results of the other cases doubtful.
TEST_F(XSaveValidatorTest, RecordsTheGameWritesPass) {
    std::string reason;
    EXPECT_TRUE(Passes<XMainPo>(m_Good["XMainData.vl"], reason)) << reason;
    EXPECT_TRUE(Passes<XRoomPo>(m_Good["XRoomData.vl"], reason)) << reason;
    EXPECT_TRUE(Passes<XTaskPo>(m_Good["XTaskData.vl"], reason)) << reason;
    EXPECT_TRUE(Passes<XRandomPo>(m_Good["XRDData.vl"], reason)) << reason;
}

TEST_F(XSaveValidatorTest, WellFormedButWrongRecordsAreRefusedWithTheMemberNamed) {
    struct Case {
        const char* file;
        const char* what;
        std::function<void(json&)> change;
        const char* reasonPart;
    };
    // Copied out here and captured by value, so that its case can put a complete, good room record
    // in the place of the main one.
    const json room = m_Good["XRoomData.vl"];
    const std::vector<Case> cases = {
        {"XMainData.vl", "negative gold", [](json& j) { j["gold"] = -1000000; }, "gold"},
        {"XMainData.vl", "missing gold", [](json& j) { j.erase("gold"); }, "\"gold\""},
        {"XMainData.vl", "empty object", [](json& j) { j = json::object(); }, "missing"},
        {"XMainData.vl", "negative school level", [](json& j) { j["schoolLevel"] = -1; }, "school level"},
        {"XMainData.vl", "school level past the table", [](json& j) { j["schoolLevel"] = 500; }, "school level"},
        {"XMainData.vl", "negative certificate count", [](json& j) { j["dailyCertificateGoldCount"] = -3; },
         "certificate"},
        {"XMainData.vl", "unknown teacher",
         [](json& j) {
             j["teachers"]["424242"] = {{"teacherID", 424242}};
         },
         "424242"},
        {"XMainData.vl", "teacher under another id's key",
         [](json& j) {
             // 20001 is a known teacher, so what is wrong is that the key and the teacherID inside
             // the entry differ.
             j["teachers"]["20002"] = {{"teacherID", 20001}};
         },
         "20002"},
        {"XMainData.vl", "negative fragments",
         [](json& j) {
             // Key and teacherID agree and the teacher is known, which leaves the -5 as the one
             // thing to refuse.
             j["teachers"]["20001"] = {{"teacherID", 20001}, {"fragment", -5}};
         },
         "fragments"},
        {"XMainData.vl", "unknown monster",
         [](json& j) {
             j["monsters"]["7"] = {{"monsterID", 7}};
         },
         "monster"},
        {"XMainData.vl", "unknown furniture", [](json& j) { j["furnitures"] = "10101000|99999999"; }, "99999999"},
        {"XMainData.vl", "day start in year 9999", [](json& j) { j["hour24"] = YEAR_9999; }, "beyond the game clock"},
        {"XMainData.vl", "negative material quantity", [](json& j) { j["materials"][0]["quantity"] = -1; }, "quantity"},
        {"XMainData.vl", "huge device id", [](json& j) { j["uuid"] = std::string(100000, 'u'); }, "device id"},
        {"XMainData.vl", "the room record in the main file", [room](json& j) { j = room; }, ""},
        {"XMainData.vl", "research key that is not a number",
         [](json& j) {
             // The entry under the key is filled in like a real one; the key is at fault, because
             // it has to be the number of an office desk.
             j["bookRD"]["desk"] = {{"rdItems", json::array({9003})}, {"rdType", 1}};
         },
         "office desk"},
        {"XRoomData.vl", "negative desk gold", [](json& j) { j["furnitures"]["10101"]["gold"] = -9; }, "gold"},
        {"XRoomData.vl", "missing slot", [](json& j) { j["furnitures"].erase("20301"); }, "20301"},
        {"XRoomData.vl", "furniture of another slot",
         [](json& j) { j["furnitures"]["10101"]["furnitureID"] = 20101000; }, "another slot"},
        {"XRoomData.vl", "monster seated in year 9999",
         [](json& j) {
             j["monsters"] = json::array({{{"monsterID", 10001}, {"classroomDeskType", 10101}, {"time", YEAR_9999}}});
         },
         "beyond the game clock"},
        {"XRoomData.vl", "two monsters at one desk",
         [this](json& j) {
             // The time lies just before m_Now, so the clock check has nothing to object to. The
             // same entry then stands in the list twice, which puts two monsters at desk 10102.
             json m = {{"monsterID", 10001}, {"classroomDeskType", 10102}, {"time", m_Now - 10}};
             j["monsters"] = json::array({m, m});
         },
         "two monsters"},
        {"XRoomData.vl", "monster at an office desk",
         [this](json& j) {
             j["monsters"] = json::array({{{"monsterID", 10001}, {"classroomDeskType", 20101}, {"time", m_Now}}});
         },
         "not a classroom desk"},
        {"XTaskData.vl", "unknown work task",
         [](json& j) {
             j["taskWorks"] = json::array({{{"taskID", 9999}, {"taskTime", -1}}});
         },
         "work task 9999"},
        {"XTaskData.vl", "negative task count", [](json& j) { j["taskWorkCount"] = -1; }, "count"},
        {"XRDData.vl", "all-zero random state",
         [](json& j) {
             j["randomTeacherPo"]["randomState"] = {{"s0", 0}, {"s1", 0}, {"s2", 0}, {"s3", 0}};
         },
         "all zero"},
        {"XRDData.vl", "lottery level that is not a number",
         [](json& j) { j["randomTeacherPo"]["teacherLevels"]["x"] = json::array(); }, "not a level"},
        {"XRDData.vl", "missing random record", [](json& j) { j.erase("randomTeacherPo"); }, "randomTeacherPo"},
    };
    for (const auto& c : cases) {
        // Each case changes its own copy, so m_Good stays intact for the next one.
        json value = m_Good[c.file];
        c.change(value);
        std::string reason;
        bool passed;
        // The record type is a template argument and must be fixed at compile time, so the file
        // name is matched by hand. The last branch takes XRDData.vl; a case for a further file
        // would need a branch of its own.
        if (std::string(c.file) == "XMainData.vl")
            passed = Passes<XMainPo>(value, reason);
        else if (std::string(c.file) == "XRoomData.vl")
            passed = Passes<XRoomPo>(value, reason);
        else if (std::string(c.file) == "XTaskData.vl")
            passed = Passes<XTaskPo>(value, reason);
        else
            passed = Passes<XRandomPo>(value, reason);
        EXPECT_FALSE(passed) << c.what;
        // A refusal alone is not enough: the reason has to mention the changed member, or the case
        // might have failed for something unrelated.
        EXPECT_NE(reason.find(c.reasonPart), std::string::npos) << c.what << ": " << reason;
    }
}

TEST_F(XSaveValidatorTest, WrongButWellFormedSaveFallsBackToTheBackupWhichStaysGood) {
    // SetUp leaves its session open. Backups are made when a save is loaded, so the session is
    // closed and a second start made to get them.
    Clean();
    ASSERT_TRUE(LoadShippedTables());
    StartData(); // a good load: the backups now hold gold 500
    ASSERT_TRUE(XDataManager::SP()->FlushAll());
    Clean();
    const auto backup = m_Dir.ReadBytes("XMainData.vl.bak");

    CaptureErrors();
    // The texts only choose and label the case. For the second one the file gets the whole good
    // record with its gold set to -1000000, so nothing but the gold is wrong.
    for (const std::string bad : {R"({})", R"({"gold":-1000000})"}) {
        json value = m_Good["XMainData.vl"];
        if (bad == "{}")
            value = json::object();
        else
            value["gold"] = -1000000;
        WriteSave("XMainData.vl", value.dump());
        ASSERT_TRUE(LoadShippedTables());
        StartData();
        EXPECT_EQ(XMainDataMgr::MainUD()->Gold(), 500) << bad << ": restored from the last good copy";
        ASSERT_TRUE(XDataManager::SP()->FlushAll());
        EXPECT_EQ(m_Dir.ReadBytes("XMainData.vl.bak"), backup) << bad << ": the backup is never replaced by it";
        EXPECT_TRUE(Logged("fails its checks")) << bad;
        Clean();
    }
    int kept = 0;
    // Each comparison adds 0 or 1. Two rounds must leave two files, so the second refused save may
    // not take the name of the first.
    for (const auto& n : m_Dir.Names()) kept += n.rfind("XMainData.vl.corrupt-", 0) == 0;
    EXPECT_EQ(kept, 2) << "each refused file is kept aside";
}

TEST_F(XSaveValidatorTest, BackupWrittenUnderAnotherKeySurvivesTheFreshStartAfterIt) {
    Clean();
    ASSERT_TRUE(LoadShippedTables());
    StartData(); // backups made under the default key
    ASSERT_TRUE(XDataManager::SP()->FlushAll());
    Clean();
    const auto oldBackup = m_Dir.ReadBytes("XMainData.vl.bak");

    // The second round matters most: the first start under the new key begins afresh, and the next
    // one loads that fresh save and refreshes the backups, which is when the old copy could be
    // overwritten.
    for (int start = 0; start < 2; ++start) {
        eng::Settings::Set("save.key", "another-key-0000");
        ASSERT_TRUE(LoadShippedTables());
        StartData();
        ASSERT_TRUE(XDataManager::SP()->FlushAll());
        Clean();
    }
    bool found = false;
    // The old copy may have been renamed, so it is looked for by its bytes under any name that
    // begins like the save, leaving out the live save itself.
    for (const auto& n : m_Dir.Names())
        if (n.rfind("XMainData.vl", 0) == 0 && n != "XMainData.vl" && m_Dir.ReadBytes(n) == oldBackup) found = true;
    EXPECT_TRUE(found) << "the copy under the old key is still in the folder after two starts";
}

TEST_F(XSaveValidatorTest, NestingDepthIsCountedOutsideStrings) {
    // The object, the list and the inner object make 3; the four brackets inside the string do not
    // count.
    EXPECT_EQ(XSaveValidator::NestingDepth(R"({"a":[1,{"b":"[[[["}]})", 100), 3);
    // The escaped quote does not end the string, so both brackets are still text and the depth is
    // 1. Taking it for the end would give 3.
    EXPECT_EQ(XSaveValidator::NestingDepth(R"({"a":"\"[["})", 100), 1);
    // The second argument is a limit. Past it the result only has to be larger than the limit, not
    // the true depth of 70000.
    EXPECT_GT(XSaveValidator::NestingDepth(std::string(70000, '['), 16), 16);
}

TEST_F(XSaveValidatorTest, AFinishedTutorialGroupPassesAndOtherNegativeStepsDoNot) {
    // -1 is what the tutorial saves for a finished group: refusing it would treat every player
    // who finished the tutorial as a damaged save.
    json main = m_Good["XMainData.vl"];
    main["guides"] = {{"1", -1}, {"2", 15}};
    std::string reason;
    EXPECT_TRUE(Passes<XMainPo>(main, reason)) << reason;
    // Guides 1 and 2 stay as they just passed, so the refusal must come from guide 3.
    main["guides"]["3"] = -2;
    EXPECT_FALSE(Passes<XMainPo>(main, reason));
    EXPECT_NE(reason.find("guide 3"), std::string::npos) << reason;
}

TEST_F(XSaveValidatorTest, ALotteryPassValueBelowZeroIsTheGamesOwnRecordNotDamage) {
    // New records draw each pass value from a normal around 1 / share: about one teacher in a
    // few hundred starts below zero.
    json random = m_Good["XRDData.vl"];
    random["randomTeacherPo"]["teacherLevels"]["1"] = json::array({{{"teacherID", 20001}, {"weight", -0.06}}});
    std::string reason;
    EXPECT_TRUE(Passes<XRandomPo>(random, reason)) << reason;
    // The weight stays at -0.06, which has just passed, so the unknown teacher is the only thing
    // left to refuse.
    random["randomTeacherPo"]["teacherLevels"]["1"][0]["teacherID"] = 424242;
    EXPECT_FALSE(Passes<XRandomPo>(random, reason)) << "the teacher is still checked";
}
