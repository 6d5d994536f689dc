/*
 * Checks the records in memory: which changes mark them dirty, which send events, and how lookups
 * treat ids that are not there. The fixture starts the data system with its defaults and logs four
 * kinds of event, and the room, task and random fixtures inherit that start. Tests clear the dirty
 * flag with a save check before they look at what a change does to it. The last test needs no
 * start-up: it builds a record by hand and shows that a snapshot is a full copy.
 */
#include "UserDataFixture.h"

#include "framework/audio/VLAudioManager.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XRandomDataMgr.h"
#include "game/userdata/XRoomDataMgr.h"
#include "game/userdata/XTaskDataMgr.h"
#include "game/userdata/rule/XEconomySetup.h"

class XMainUDTest : public UserDataFixture {
protected:
    // The listeners are added before StartData, so an event sent by start-up would be logged as
    // well. UnlocksTokensAndLookups compares the whole log with a single entry and so relies on
    // start-up sending none of these four.
    void SetUp() override {
        UserDataFixture::SetUp();
        for (XEvent e : {XEvent::CB_Gold, XEvent::CB_Prestige, XEvent::CB_TeacherUnLock, XEvent::CB_MonsterUnLock})
            Listen(e, m_Events);
        StartData();
        ASSERT_TRUE(Flush());
    }
    XMainUD& UD() { return *XMainDataMgr::MainUD(); }
    // Hands a dirty main record to the writer and so clears the flag, without waiting for the
    // disk. A time step of 0 is enough, since the call goes straight to the save check.
    void Settle() { XMainDataMgr::SP()->SaveCheck(0); }
    std::vector<std::pair<XEvent, int64_t>> m_Events;
};

// Some setters compare first and leave the record clean when the value is the same; others, such
// as SetSchoolLevel and SetHour24, mark it dirty regardless. The table fixes which is which.
TEST_F(XMainUDTest, SettersMarkDirtyOnlyWhereTheRulesSay) {
    struct Case {
        const char* what;
        std::function<void(XMainUD&)> change;
        bool dirty;
    };
    // The cases run in order on one record, and some build on earlier ones: "AddFurniture owned"
    // needs the furniture that the case before it added.
    const Case cases[] = {
        {"Sound to its current value", [](XMainUD& u) { u.SetSound(u.Sound()); }, false},
        {"Sound changed", [](XMainUD& u) { u.SetSound(!u.Sound()); }, true},
        {"DailyCertificateGoldCount unchanged", [](XMainUD& u) { u.SetDailyCertificateGoldCount(0); }, false},
        {"DailyCertificateVideoCount changed", [](XMainUD& u) { u.SetDailyCertificateVideoCount(2); }, true},
        {"SchoolLevel to its current value", [](XMainUD& u) { u.SetSchoolLevel(u.SchoolLevel()); }, true},
        {"Hour24 to its current value", [](XMainUD& u) { u.SetHour24(u.Hour24()); }, true},
        {"AddFurniture new", [](XMainUD& u) { u.AddFurniture(10101001); }, true},
        {"AddFurniture owned", [](XMainUD& u) { u.AddFurniture(10101001); }, false},
        {"AddMonster known",
         [](XMainUD& u) {
             // The first add marks the record dirty, so the flag is cleared inside the case:
             // SaveData marks, ThreadSaveData hands over and clears. What remains is the effect of
             // the second add alone.
             u.AddMonster(1001);
             u.SaveData();
             u.ThreadSaveData();
             u.AddMonster(1001);
         },
         false},
        {"CalculateTeacherFragment not owned", [](XMainUD& u) { u.CalculateTeacherFragment(99, 5); }, false},
        {"UpgradeTeacher not owned", [](XMainUD& u) { u.UpgradeTeacher(99); }, false},
        {"SaveData", [](XMainUD& u) { u.SaveData(); }, true},
    };
    for (const Case& c : cases) {
        // Without this, the flag left by one case would hide what the next one does.
        Settle();
        ASSERT_FALSE(UD().IsDirty());
        c.change(UD());
        EXPECT_EQ(UD().IsDirty(), c.dirty) << c.what;
    }
    EXPECT_FALSE(UD().AddFurniture(10101001));
}

TEST_F(XMainUDTest, UnlocksTokensAndLookups) {
    XMainDataMgr::SP()->UnLockTeacher(7);
    // The whole log is compared, so one unlock must send exactly one event, carrying the teacher's
    // id.
    EXPECT_EQ(m_Events, (std::vector<std::pair<XEvent, int64_t>>{{XEvent::CB_TeacherUnLock, 7}}));
    auto t = UD().GetTeacherPo(7);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->IsFirst());
    EXPECT_EQ(t->StarLevel(), 0);
    XMainDataMgr::SP()->UnLockTeacher(7);
    EXPECT_EQ(m_Events.size(), 1u) << "an owned teacher sends nothing";

    XMainDataMgr::SP()->UnLockMonster(1001);
    // Clears the flag set by the first unlock, so that the check below shows the second one
    // changed nothing.
    Settle();
    XMainDataMgr::SP()->UnLockMonster(1001);
    // One event from the teacher and one from each of the two monster calls: 1 + 2 = 3.
    EXPECT_EQ(m_Events.size(), 3u) << "a known monster still sends CB_MonsterUnLock";
    EXPECT_FALSE(UD().IsDirty());
    EXPECT_TRUE(UD().GetMonsterPo(1001)->IsFirst());
    // The first-time mark comes from unlocking; a default monster is made without it.
    EXPECT_FALSE(XMainDataMgr::CreateDefaultMonsterPo(5)->IsFirst());

    UD().CalculateTeacherFragment(7, 4);
    UD().UpgradeTeacher(7);
    // t points to the record's own teacher, so changes made through UD() show here without another
    // lookup.
    EXPECT_EQ(t->Fragment(), 4);
    EXPECT_EQ(t->StarLevel(), 1);

    auto tok = std::make_shared<XTokenPo>();
    tok->SetTokenID(501);
    XMainDataMgr::SP()->AddToken(tok);
    XMainDataMgr::SP()->AddToken(tok);
    // The second add of the same token id is ignored.
    EXPECT_EQ(UD().Tokens().size(), 1u);
    EXPECT_TRUE(XMainDataMgr::SP()->HasToken(501));

    auto rd = std::make_shared<XBookRDPo>();
    UD().AddBookRD(20102, rd);
    EXPECT_TRUE(UD().HasBookRD(20102));
    EXPECT_EQ(UD().BookRD().count("20102"), 1u) << "keys are the decimal text of the id";
    UD().DelBookRD(20102);
    EXPECT_FALSE(UD().HasBookRD(20102));
    // An id that is not there gives a null pointer, not an exception, so callers have to check.
    EXPECT_EQ(UD().GetTeacbookPo(1), nullptr);

    UD().AddTeacherLottery({1, 2});
    UD().TeacherLotteryClear();
    EXPECT_TRUE(UD().Lottery().empty());
    int64_t day = UD().Hour24();
    XMainDataMgr::SP()->UpdateHour24();
    // The stored day moves on by exactly 86400 seconds from its old value.
    EXPECT_EQ(UD().Hour24(), day + 86400);
    // The argument is an index into the list, not a material id. Start-up gives three materials,
    // so 99 is out of range, and removing index 0 leaves two.
    EXPECT_THROW(UD().DelMaterial(99), std::out_of_range);
    UD().DelMaterial(0);
    EXPECT_EQ(UD().Materials().size(), 2u);

    UD().CalculatePrestige(30);
    // Only the last entry is compared, since the log still holds the unlock events from above.
    EXPECT_EQ(m_Events.back(), std::make_pair(XEvent::CB_Prestige, int64_t{30}));
}

// The flag reads the other way round from its name: Sound() is true while muted, with both volumes
// at 0, and false when they are at 100.
TEST_F(XMainUDTest, SoundMuteAppliesTheVolumes) {
    XEconomySetup::Install(); // the hooks the launch installs
    VLAudioManager* audio = VLAudioManager::SP();
    XMainDataMgr::SP()->SoundMute(true);
    EXPECT_TRUE(UD().Sound());
    EXPECT_EQ(audio->MusicVolume(), 0);
    EXPECT_EQ(audio->SoundVolume(), 0);
    XMainDataMgr::SP()->SoundMute(false);
    EXPECT_FALSE(UD().Sound());
    EXPECT_EQ(audio->MusicVolume(), 100);
    EXPECT_EQ(audio->SoundVolume(), 100);
}

class XRoomUDTest : public XMainUDTest {};

TEST_F(XRoomUDTest, DirtyRulesSlotsAndSeatedMonsters) {
    auto& room = *XRoomDataMgr::RoomUD();
    // Clears the flag first, so that the collect below is the only thing that can set it.
    XRoomDataMgr::SP()->SaveCheck(0);
    EXPECT_EQ(room.FurnitureCollectGold(10101), 0);
    EXPECT_TRUE(room.IsDirty()) << "collecting 0 still marks dirty";
    XRoomDataMgr::SP()->SaveCheck(0);
    room.RemoveRoomMonsterPo(10104);
    EXPECT_FALSE(room.IsDirty()) << "no seated monster: nothing changes";

    auto a = std::make_shared<XRoomMonsterPo>();
    a->SetMonsterID(1);
    // Seated monsters are found by desk type: the lookups and the removal below use 10104, not the
    // monster id 1.
    a->SetClassroomDeskType(10104);
    room.AddRoomMonsterPo(a);
    EXPECT_EQ(room.GetMonsterPo(10104), a);
    room.RemoveRoomMonsterPo(10104);
    EXPECT_EQ(room.GetMonsterPo(10104), nullptr);

    room.FurnitureAddGold(10105, 40);
    room.FurnitureAddGold(10105, 2);
    // Collecting returns the whole sum, 40 + 2 = 42, and empties the slot.
    EXPECT_EQ(room.FurnitureCollectGold(10105), 42);
    EXPECT_EQ(room.GetFurniturePo(10105)->Gold(), 0);
    room.FurnitureChange(20801, 20801003);
    EXPECT_TRUE(room.IsFurniture(20801, 20801003));
    // A slot type the room does not have is an error; no slot is created for it.
    EXPECT_THROW(room.FurnitureAddGold(99999, 1), std::invalid_argument);
}

class XTaskDataMgrTest : public XMainUDTest {};
class XRandomDataMgrTest : public XMainUDTest {};

TEST_F(XTaskDataMgrTest, WorkTaskStartAndTheUnsavedCount) {
    XUserDataHooks::ServerNow = [] { return 63900001234LL; };
    auto& tasks = *XTaskDataMgr::SP();
    // A work added through the mutable list does not mark the record dirty either, as the check
    // two lines down shows.
    tasks.MutableTaskWorks().push_back(std::make_shared<XTaskWorkPo>());
    tasks.SetTaskWorkCount(3);
    EXPECT_FALSE(tasks.IsDirty()) << "the count is written without marking dirty";
    // The first argument is the index of the work. Starting it sets the state to 1, stamps the
    // time from the ServerNow hook and stores the teachers, and this does mark the record dirty.
    tasks.WorkTaskStart(0, {7, 8});
    EXPECT_TRUE(tasks.IsDirty());
    EXPECT_EQ(tasks.TaskWorks()[0]->TaskState(), 1);
    EXPECT_EQ(tasks.TaskWorks()[0]->TaskTime(), 63900001234LL);
    EXPECT_EQ(tasks.TaskWorks()[0]->Teachers(), (std::vector<int32_t>{7, 8}));
}

TEST_F(XRandomDataMgrTest, GaussianDrawsMoveTheSavedStateReproducibly) {

    auto& random = *XRandomDataMgr::SP();
    // Taken before the first draw, so the generator can be put back to this point for the second.
    auto state = random.RandomPo().RandomTeacherPo()->RandomState();
    float a = random.GetTeacherRandomWeightGaussian(10.0f);
    EXPECT_TRUE(random.IsDirty());
    EXPECT_NE(random.RandomPo().RandomTeacherPo()->RandomState(), state) << "the generator state moves on";
    // The same seed and state give the same draw: the lottery is reproducible from the save.
    random.RandomTeacherPo().SetRandomState(state);
    // Exact equality is right here even for floats, because the same steps run on the same state.
    EXPECT_EQ(random.GetTeacherRandomWeightGaussian(10.0f), a);
}

// The writer serialises a snapshot while the main thread goes on: nothing may be shared.
TEST(XMainUDSnapshotTest, SnapshotSharesNothingWithTheRecordAndWritesTheSameText) {
    // The test keeps its own pointer to the record, so it can write the live text next to that of
    // the snapshot.
    auto po = std::make_shared<XMainPo>();
    XMainUD ud(po);
    ud.CalculateGold(5);
    auto teacher = std::make_shared<XTeacherPo>();
    teacher->SetTeacherID(20001);
    teacher->SetFragment(3);
    ud.AddTeacher(teacher);
    ud.AddMonster(10001);
    auto material = std::make_shared<XMaterialPo>();
    material->SetMaterialID(9003);
    material->SetQuantity(2);
    ud.AddMaterial(material);
    ud.AddFurniture(10101001);

    auto snapshot = ud.Snapshot();
    const std::string before = XUserDataJson::ToText(*po);
    // Equal text shows that the copy left out nothing that was filled in above.
    EXPECT_EQ(XUserDataJson::ToText(*snapshot), before);

    // Each change goes to a different part: teacher, monster, material, global attributes, gold
    // and the furniture set. A copy that shared just the pointers would show 99 fragments in the
    // snapshot.
    teacher->SetFragment(99);
    ud.GetMonsterPo(10001)->SetTokenNum(7);
    material->SetQuantity(50);
    po->GlobalAttributes()->SetFurnitureIncomeBuff(12);
    ud.CalculateGold(100);
    ud.AddFurniture(10101002);
    EXPECT_EQ(XUserDataJson::ToText(*snapshot), before) << "the copy keeps the moment of the save check";
    // Makes sure the changes do reach the written text; otherwise the check above would pass for
    // no reason.
    EXPECT_NE(XUserDataJson::ToText(*po), before);
}
