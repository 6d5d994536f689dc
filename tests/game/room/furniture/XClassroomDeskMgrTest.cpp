// The desk manager's bookkeeping: desk types map to array slots, placeholders are made once per
// type, and a reservation takes every free desk at once, in type order.
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/room/furniture/XClassroomDesk.h"
#include "game/room/furniture/XClassroomDeskMgr.h"

namespace {

TEST(XClassroomDeskMgrTest, DeskTypesMapToTheirSlotsAndOutsideTypesAreRejected) {
    XClassroomDeskMgr mgr;
    auto* fake = reinterpret_cast<XClassroomDesk*>(0x1000); // never dereferenced by the manager
    mgr.SetClassroomDesk(10103, fake);
    EXPECT_EQ(mgr.ClassroomDesks()[2], fake);
    EXPECT_EQ(mgr.GetClassroomDesk(10103), fake);
    EXPECT_EQ(mgr.GetClassroomDesk(10101), nullptr);
    EXPECT_EQ(mgr.GetClassroomDesk(10107), nullptr);
    EXPECT_EQ(mgr.GetClassroomDesk(10100), nullptr);
    EXPECT_THROW(mgr.SetClassroomDesk(10107, fake), std::runtime_error);
    EXPECT_THROW(mgr.SetClassroomDesk(20101, fake), std::runtime_error);
    // A replaced desk leaving does not take its successor's slot with it.
    auto* successor = reinterpret_cast<XClassroomDesk*>(0x2000);
    mgr.SetClassroomDesk(10103, successor);
    mgr.RemoveClassroomDesk(10103, fake);
    EXPECT_EQ(mgr.GetClassroomDesk(10103), successor);
    mgr.RemoveClassroomDesk(10103, successor);
    EXPECT_EQ(mgr.GetClassroomDesk(10103), nullptr);
}

TEST(XClassroomDeskMgrTest, PlaceholdersAreMadeOnceAndStateChangesNeedOne) {
    XClassroomDeskMgr mgr;
    XClassroomDeskPlaceholder* ph = mgr.AddClassroomDeskPlaceholder(10103);
    ASSERT_NE(ph, nullptr);
    EXPECT_EQ(ph->ClassroomDeskType(), 10103);
    EXPECT_EQ(ph->State(), XFurnitureDeskState::Null);
    ph->SetState(XFurnitureDeskState::Moving);
    EXPECT_EQ(mgr.AddClassroomDeskPlaceholder(10103), ph);
    EXPECT_EQ(ph->State(), XFurnitureDeskState::Moving);
    mgr.ChangeClassroomDeskState(10105, XFurnitureDeskState::Sit); // no placeholder: ignored
    EXPECT_EQ(mgr.GetClassroomDeskPlaceholder(10105), nullptr);
    EXPECT_EQ(mgr.Placeholders().size(), 1u);
}

TEST(XClassroomDeskMgrTest, ReservationTakesEveryFreeDeskInTypeOrderOnce) {
    XClassroomDeskMgr mgr;
    // Added out of order on purpose: the reservation goes by type.
    mgr.AddClassroomDeskPlaceholder(10104);
    mgr.AddClassroomDeskPlaceholder(10101);
    mgr.AddClassroomDeskPlaceholder(10102);
    mgr.ChangeClassroomDeskState(10101, XFurnitureDeskState::Sit);
    std::vector<int> list = {99};
    mgr.GetClassroomDeskToCreateMonster(list);
    EXPECT_EQ(list, (std::vector<int>{10102, 10104}));
    EXPECT_EQ(mgr.GetClassroomDeskPlaceholder(10102)->State(), XFurnitureDeskState::Create);
    EXPECT_EQ(mgr.GetClassroomDeskPlaceholder(10104)->State(), XFurnitureDeskState::Create);
    EXPECT_EQ(mgr.GetClassroomDeskPlaceholder(10101)->State(), XFurnitureDeskState::Sit);
    mgr.GetClassroomDeskToCreateMonster(list);
    EXPECT_TRUE(list.empty());
    // A desk freed again is offered again.
    mgr.ChangeClassroomDeskState(10101, XFurnitureDeskState::Null);
    mgr.GetClassroomDeskToCreateMonster(list);
    EXPECT_EQ(list, std::vector<int>{10101});
}

} // namespace
