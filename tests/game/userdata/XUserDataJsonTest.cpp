/*
 * Checks that game records survive being written as JSON text and read back, that the member names
 * in the text stay fixed, and that unreadable text is refused with an error instead of an
 * exception. Records are filled through their wrappers or factory, passed through ToText and
 * FromText, then compared both with literal values and with the source record. Separate checks
 * parse the text directly, because a round trip alone can't notice a name that changed in writer
 * and reader together. The factory hooks are shared static state, so they are set just before a
 * record is created and reset right after.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "game/userdata/XMainUD.h"
#include "game/userdata/XRoomUD.h"
#include "game/userdata/XUserDataFactroy.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/XUserDataJson.h"

namespace {

// Collects the member names of a JSON object into a set. Comparing that set with an expected one
// ignores member order but fails on a missing name as well as on an extra one.
std::set<std::string> Keys(const nlohmann::json& j) {
    std::set<std::string> keys;
    for (auto& [k, v] : j.items()) keys.insert(k);
    return keys;
}

// Writes the record and reads it into a default-built one of the same type. A refused read is
// reported with its error text but doesn't stop the test, so the caller then compares whatever the
// read left in the result.
template <typename T> T RoundTrip(const T& record) {
    T back;
    std::string error;
    EXPECT_TRUE(XUserDataJson::FromText(XUserDataJson::ToText(record), back, error)) << error;
    return back;
}

// Builds a main record with something in each of its containers. The wrapper shares ownership of
// the record, so what is set through it remains in the returned pointer after the wrapper is gone.
// Numbers mostly differ from field to field, so that two swapped fields show up as a mismatch.
std::shared_ptr<XMainPo> FullMainPo() {
    auto po = std::make_shared<XMainPo>();
    XMainUD ud(po);
    ud.SetSound(true);
    ud.SetSchoolLevel(7);
    // Too large for 32 bits (the limit is about 4.29 billion unsigned), so any narrowing on the
    // way out or back changes the value. The negative prestige below does the same job for the
    // sign.
    ud.CalculateGold(9000000000123LL);
    ud.CalculatePrestige(-42);
    ud.SetAdditionalTime(63900000001LL);
    ud.SetHour24(63899971200LL);
    ud.SetMarketAllRefreshCount(2);
    ud.SetDailyCertificateGoldCount(3);
    ud.SetDailyCertificateVideoCount(4);
    ud.GlobalAttributes()->SetFurnitureIncomeBuff(150);
    ud.GlobalAttributes()->SetTeacbookIncomeBuff(-7);
    ud.UpdateGuide("main", 1003);
    // A key outside ASCII, to prove that multi-byte text survives as a member name.
    ud.UpdateGuide("引导", 5);
    auto t = std::make_shared<XTeacherPo>();
    t->SetTeacherID(7);
    t->SetStarLevel(2);
    t->SetFragment(35);
    t->SetDevType(1);
    t->SetDevTime(63900000100LL);
    t->SetDevTiming(600);
    t->SetIsWorkTask(true);
    t->SetIsFirst(true);
    ud.AddTeacher(t);
    // AddMonster takes only an id and makes the record itself, so the remaining fields are set
    // afterwards through GetMonsterPo. The first-time flag isn't set here, yet the round-trip test
    // expects it to be true.
    ud.AddMonster(1001);
    ud.GetMonsterPo(1001)->SetTokenNum(3);
    ud.GetMonsterPo(1001)->SetTeacbookIncomeBuff(1234567890123LL);
    auto tok = std::make_shared<XTokenPo>();
    tok->SetTokenID(501);
    tok->SetIsFirst(true);
    ud.AddToken(tok);
    auto book = std::make_shared<XTeacbookPo>();
    book->SetTeacbookID(3001);
    book->SetLevel(4);
    ud.AddTeacbook(book);
    ud.AddFurniture(10101000);
    ud.AddFurniture(20101000);
    auto rd = std::make_shared<XBookRDPo>();
    rd->SetRDItems({7, 9003, 9007});
    rd->SetRDTime(63900000200LL);
    rd->SetRDType(2);
    ud.AddBookRD(20101, rd);
    auto mat = std::make_shared<XMaterialPo>();
    mat->SetMaterialID(9107);
    mat->SetQuantity(12);
    ud.AddMaterial(mat);
    // The repeated 7 matters: a reader or writer that treated this list as a set would drop it or
    // change the order.
    ud.AddTeacherLottery({7, 8, 7});
    auto slot = std::make_shared<XMarketSlotPo>();
    slot->SetMaterialID(9003);
    slot->SetCoolingTime(63900000300LL);
    slot->SetBuyCount(1);
    ud.AddMarketSlot(slot);
    // A slot left at its defaults, so that the -1 values for material and cooling time are also
    // carried through the text.
    ud.AddMarketSlot(std::make_shared<XMarketSlotPo>());
    return po;
}

} // namespace

TEST(XUserDataJsonTest, MainRecordRoundTripsFieldByField) {
    auto po = FullMainPo();
    XMainPo back = RoundTrip(*po);
    // The id isn't chosen by the test, so it is compared with the source record instead of a
    // literal.
    EXPECT_EQ(back.UUID(), po->UUID());
    EXPECT_TRUE(back.Sound());
    EXPECT_EQ(back.SchoolLevel(), 7);
    EXPECT_EQ(back.Gold(), 9000000000123LL);
    EXPECT_EQ(back.Prestige(), -42);
    EXPECT_EQ(back.AdditionalTime(), 63900000001LL);
    EXPECT_EQ(back.Hour24(), 63899971200LL);
    EXPECT_EQ(back.MarketAllRefreshCount(), 2);
    EXPECT_EQ(back.DailyCertificateGoldCount(), 3);
    EXPECT_EQ(back.DailyCertificateVideoCount(), 4);
    EXPECT_EQ(back.GlobalAttributes()->FurnitureIncomeBuff(), 150);
    EXPECT_EQ(back.GlobalAttributes()->TeacbookIncomeBuff(), -7);
    EXPECT_EQ(back.Guides(), (std::map<std::string, int32_t>{{"main", 1003}, {"引导", 5}}));
    // Numeric ids become text keys, so teacher 7 is found under "7". The assertion comes first
    // because at() throws on a missing key.
    ASSERT_EQ(back.Teachers().count("7"), 1u);
    const auto& t = *back.Teachers().at("7");
    EXPECT_EQ(t.TeacherID(), 7);
    EXPECT_EQ(t.StarLevel(), 2);
    EXPECT_EQ(t.Fragment(), 35);
    EXPECT_EQ(t.DevType(), 1);
    EXPECT_EQ(t.DevTime(), 63900000100LL);
    EXPECT_EQ(t.DevTiming(), 600);
    EXPECT_TRUE(t.IsWorkTask());
    EXPECT_TRUE(t.IsFirst());
    const auto& m = *back.Monsters().at("1001");
    EXPECT_EQ(m.MonsterID(), 1001);
    EXPECT_EQ(m.TokenNum(), 3);
    EXPECT_EQ(m.TeacbookIncomeBuff(), 1234567890123LL);
    EXPECT_TRUE(m.IsFirst());
    ASSERT_EQ(back.Tokens().size(), 1u);
    EXPECT_EQ(back.Tokens()[0]->TokenID(), 501);
    EXPECT_TRUE(back.Tokens()[0]->IsFirst());
    EXPECT_EQ(back.Teacbooks().at("3001")->Level(), 4);
    EXPECT_FALSE(back.Teacbooks().at("3001")->IsFirst());
    EXPECT_EQ(back.Furnitures(), (std::set<int32_t>{10101000, 20101000}));
    const auto& rd = *back.BookRD().at("20101");
    EXPECT_EQ(rd.RDItems(), (std::vector<int32_t>{7, 9003, 9007}));
    EXPECT_EQ(rd.RDTime(), 63900000200LL);
    EXPECT_EQ(rd.RDType(), 2);
    ASSERT_EQ(back.Materials().size(), 1u);
    EXPECT_EQ(back.Materials()[0]->MaterialID(), 9107);
    EXPECT_EQ(back.Materials()[0]->Quantity(), 12);
    EXPECT_EQ(back.Lottery(), (std::vector<int32_t>{7, 8, 7}));
    ASSERT_EQ(back.MarketSlots().size(), 2u);
    EXPECT_EQ(back.MarketSlots()[0]->MaterialID(), 9003);
    EXPECT_EQ(back.MarketSlots()[0]->CoolingTime(), 63900000300LL);
    EXPECT_EQ(back.MarketSlots()[0]->BuyCount(), 1);
    EXPECT_EQ(back.MarketSlots()[1]->MaterialID(), -1);
    EXPECT_EQ(back.MarketSlots()[1]->CoolingTime(), -1);
    // The record read back owns its own nested objects, so this holds only if equality compares
    // what the pointers refer to and not the pointers themselves.
    EXPECT_TRUE(back == *po);
    // Deep equality sees a change inside a nested record.
    back.Teachers().at("7")->SetFragment(36);
    EXPECT_FALSE(back == *po);
}

// Pins the names used in the text. Renaming a member in both directions would still pass the round
// trip, but text saved under the old name would no longer match.
TEST(XUserDataJsonTest, MembersCarryTheFieldNamesAndTheSetIsOneText) {
    auto j = nlohmann::json::parse(XUserDataJson::ToText(*FullMainPo()));
    EXPECT_EQ(Keys(j), (std::set<std::string>{"uuid",
                                              "sound",
                                              "schoolLevel",
                                              "gold",
                                              "prestige",
                                              "additionalTime",
                                              "hour24",
                                              "marketAllRefreshCount",
                                              "dailyCertificateGoldCount",
                                              "dailyCertificateVideoCount",
                                              "globalAttributes",
                                              "guides",
                                              "teachers",
                                              "monsters",
                                              "teacbooks",
                                              "tokens",
                                              "furnitures",
                                              "bookRD",
                                              "materials",
                                              "lottery",
                                              "marketSlots",
                                              "lastOnlineTime"}));
    // The set is stored as one string joined by bars, not as a JSON array: 10101000 and 20101000
    // become "10101000|20101000", in ascending order.
    EXPECT_EQ(j["furnitures"], "10101000|20101000");
    EXPECT_EQ(j["gold"], 9000000000123LL);
    // On a non-const JSON value, indexing a missing member inserts null, which has no keys. A lost
    // record therefore shows up here as a set mismatch and not as a crash.
    EXPECT_EQ(Keys(j["globalAttributes"]), (std::set<std::string>{"furnitureIncomeBuff", "teacbookIncomeBuff"}));
    EXPECT_EQ(Keys(j["teachers"]["7"]), (std::set<std::string>{"teacherID", "starLevel", "fragment", "devType",
                                                               "devTime", "devTiming", "isWorkTask", "isFirst"}));
    EXPECT_EQ(Keys(j["monsters"]["1001"]),
              (std::set<std::string>{"monsterID", "tokenNum", "teacbookIncomeBuff", "isFirst"}));
    EXPECT_EQ(Keys(j["tokens"][0]), (std::set<std::string>{"tokenID", "isFirst"}));
    EXPECT_EQ(Keys(j["teacbooks"]["3001"]), (std::set<std::string>{"teacbookID", "level", "isFirst"}));
    EXPECT_EQ(Keys(j["bookRD"]["20101"]), (std::set<std::string>{"rdItems", "rdTime", "rdType"}));
    EXPECT_EQ(Keys(j["materials"][0]), (std::set<std::string>{"materialID", "quantity"}));
    EXPECT_EQ(Keys(j["marketSlots"][0]), (std::set<std::string>{"materialID", "coolingTime", "buyCount"}));
    // An empty set is the empty text, and reads back as the empty set.
    XMainPo empty;
    EXPECT_EQ(nlohmann::json::parse(XUserDataJson::ToText(empty))["furnitures"], "");
    EXPECT_TRUE(RoundTrip(empty).Furnitures().empty());
}

TEST(XUserDataJsonTest, RoomTaskAndRandomRecordsRoundTrip) {
    auto room = XUserDataFactroy::CreateXRoomPo();
    XRoomUD ud(room);
    // Key and furniture id differ here: slot 20301 holds furniture 20301005. Mixing up the two
    // would be caught by the lookup below.
    ud.FurnitureChange(20301, 20301005);
    ud.FurnitureAddGold(10101, 77);
    auto seated = std::make_shared<XRoomMonsterPo>();
    seated->SetMonsterID(1002);
    seated->SetClassroomDeskType(10103);
    seated->SetTime(63900000400LL);
    ud.AddRoomMonsterPo(seated);
    XRoomPo roomBack = RoundTrip(*room);
    EXPECT_TRUE(roomBack == *room);
    EXPECT_EQ(roomBack.Furnitures().at("20301")->FurnitureID(), 20301005);
    EXPECT_EQ(roomBack.Furnitures().at("10101")->Gold(), 77);
    ASSERT_EQ(roomBack.Monsters().size(), 1u);
    EXPECT_EQ(roomBack.Monsters()[0]->MonsterID(), 1002);
    EXPECT_EQ(roomBack.Monsters()[0]->ClassroomDeskType(), 10103);
    EXPECT_EQ(roomBack.Monsters()[0]->Time(), 63900000400LL);
    auto rj = nlohmann::json::parse(XUserDataJson::ToText(*room));
    EXPECT_EQ(Keys(rj), (std::set<std::string>{"uuid", "furnitures", "monsters"}));
    EXPECT_EQ(Keys(rj["furnitures"]["10101"]), (std::set<std::string>{"furnitureID", "gold"}));
    EXPECT_EQ(Keys(rj["monsters"][0]), (std::set<std::string>{"monsterID", "classroomDeskType", "time"}));

    // Supplies the first works, one filled in and one left at its defaults. It has to be installed
    // before CreateXTaskPo, which takes its works from it.
    XUserDataHooks::DrawFirstTaskWorks = [] {
        auto w = std::make_shared<XTaskWorkPo>();
        w->SetTaskID(40001);
        w->SetTaskState(1);
        w->SetTaskTime(63900000500LL);
        w->SetIsSpeed(true);
        w->SetTeachers({7, 8});
        return std::vector<std::shared_ptr<XTaskWorkPo>>{w, std::make_shared<XTaskWorkPo>()};
    };
    auto task = XUserDataFactroy::CreateXTaskPo();
    XUserDataHooks::Reset();
    XTaskPo taskBack = RoundTrip(*task);
    EXPECT_TRUE(taskBack == *task);
    ASSERT_EQ(taskBack.TaskWorks().size(), 2u);
    const auto& w = *taskBack.TaskWorks()[0];
    EXPECT_EQ(w.TaskID(), 40001);
    EXPECT_EQ(w.TaskState(), 1);
    EXPECT_EQ(w.TaskTime(), 63900000500LL);
    EXPECT_TRUE(w.IsSpeed());
    EXPECT_EQ(w.Teachers(), (std::vector<int32_t>{7, 8}));
    EXPECT_EQ(taskBack.TaskWorks()[1]->TaskTime(), -1);
    auto tj = nlohmann::json::parse(XUserDataJson::ToText(*task));
    EXPECT_EQ(Keys(tj), (std::set<std::string>{"uuid", "taskWorkCount", "taskWorks"}));
    EXPECT_EQ(Keys(tj["taskWorks"][0]),
              (std::set<std::string>{"taskID", "taskTime", "taskState", "isSpeed", "teachers"}));

    // The second number of a row is the level it is grouped under: teachers 1 and 2 land in the
    // list for "1", and teacher 3 in the list for "2".
    XUserDataHooks::TeacherWeights = [] { return std::vector<XTeacherWeightRow>{{1, 1, 30}, {2, 1, 10}, {3, 2, 5}}; };
    auto random = XUserDataFactroy::CreateXRandomPo(-123456);
    XUserDataHooks::Reset();
    XRandomPo randomBack = RoundTrip(*random);
    EXPECT_TRUE(randomBack == *random);
    const auto& rt = *randomBack.RandomTeacherPo();
    EXPECT_EQ(rt.RandomSeed(), -123456);
    // State and weight come out of the factory, so they are compared with the source record rather
    // than with numbers written here.
    EXPECT_EQ(rt.RandomState(), random->RandomTeacherPo()->RandomState());
    ASSERT_EQ(rt.TeacherLevels().at("1").size(), 2u);
    EXPECT_EQ(rt.TeacherLevels().at("1")[1]->TeacherID(), 2);
    EXPECT_EQ(rt.TeacherLevels().at("1")[1]->Weight(), random->RandomTeacherPo()->TeacherLevels().at("1")[1]->Weight());
    auto dj = nlohmann::json::parse(XUserDataJson::ToText(*random));
    EXPECT_EQ(Keys(dj), (std::set<std::string>{"uuid", "randomTeacherPo"}));
    EXPECT_EQ(Keys(dj["randomTeacherPo"]), (std::set<std::string>{"randomSeed", "randomState", "teacherLevels"}));
    EXPECT_EQ(Keys(dj["randomTeacherPo"]["randomState"]), (std::set<std::string>{"s0", "s1", "s2", "s3"}));
    EXPECT_EQ(Keys(dj["randomTeacherPo"]["teacherLevels"]["2"][0]), (std::set<std::string>{"teacherID", "weight"}));
}

// The two texts hold the same content with the members in a different order, at the top level and
// inside the teachers, and must give equal records.
TEST(XUserDataJsonTest, ReadersMatchByNameAndRefuseBadValues) {
    XMainPo a, b;
    std::string error;
    ASSERT_TRUE(
        XUserDataJson::FromText(R"({"teachers":{"7":{"teacherID":7},"12":{"teacherID":12}},"gold":5})", a, error));
    ASSERT_TRUE(
        XUserDataJson::FromText(R"({"gold":5,"teachers":{"12":{"teacherID":12},"7":{"teacherID":7}}})", b, error));
    EXPECT_TRUE(a == b);
    EXPECT_EQ(a.Teachers().at("7")->TeacherID(), 7);
    EXPECT_EQ(a.SchoolLevel(), 0) << "missing members keep their defaults";

    // Several of these would slip through a lenient conversion: 4294967296 is 2 to the 32nd and
    // would wrap to 0 in 32 bits, and 1.5 would be cut to 1.
    const char* bad[] = {
        R"({"furnitures":"1|x"})",       // a set part that is not an integer
        R"({"gold":"5"})",               // wrong type
        R"({"schoolLevel":4294967296})", // out of 32-bit range
        R"({"gold":1.5})",               // not an integer
        R"({"teachers":[1,2]})",         // a list where a dictionary belongs
        R"([1,2,3])",                    // not an object
        R"({"gold":5)",                  // cut short
    };
    for (const char* text : bad) {
        // A fresh record for each text, so that nothing read before one refusal carries over into
        // the next case.
        XMainPo po;
        EXPECT_FALSE(XUserDataJson::FromText(text, po, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

// Makes 3000 damaged copies of a good text, each with a few random edits. The fixed seed repeats
// the same damage on each run, so a failure can be reproduced.
TEST(XUserDataJsonTest, DamagedTextIsRefusedOrReadNeverThrown) {
    const std::string good = XUserDataJson::ToText(*FullMainPo());
    // Mostly JSON punctuation, digits and the set separator, so that replacements strike the
    // structure and the numbers instead of only producing stray bytes.
    const char noise[] = "{}[]\":,0123456789-.|ex tfn";
    eng::Random random(77);
    int refused = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string text = good;
        for (int k = random.Range(1, 4); k > 0; --k) {
            size_t at = static_cast<size_t>(random.Range(0, static_cast<int32_t>(text.size())));
            int what = random.Range(0, 3);
            if (what == 0) text[at] = noise[random.Range(0, sizeof noise - 1)];
            if (what == 1) text.erase(at, 1);
            // Cuts the text off at this point, like a save that was only partly written. Later
            // edits in the same round then work on the shorter text.
            if (what == 2) text.resize(at);
        }
        XMainPo po;
        std::string error;
        bool ok = false;
        // Either result is accepted, since an edit such as one digit replaced by another can leave
        // the text valid. Only an exception fails here.
        EXPECT_NO_THROW(ok = XUserDataJson::FromText(text, po, error));
        if (!ok) ++refused;
    }
    // Guards against a reader that accepts nearly everything, which would pass the check for
    // exceptions without testing anything.
    EXPECT_GT(refused, 1000);
}

// Masking must stay inside the process: the value read back from the text is the plain one, while
// the bits held by the wrapper differ from it.
TEST(XUserDataJsonTest, ObscuredFieldsAreMaskedInMemory) {
    auto po = FullMainPo();
    XMainPo back = RoundTrip(*po);
    // The wrappers read plain values; the masked form never equals a non-zero value.
    EXPECT_EQ(back.Gold(), 9000000000123LL);
    VLObscuredInt64 gold = 9000000000123LL;
    EXPECT_NE(static_cast<int64_t>(gold.Hidden()), 9000000000123LL);
}
