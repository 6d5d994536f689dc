// The growth lines of `save summary`, read from saves that a played school wrote: furniture
// owned and in use, teachers and what they do, textbooks, materials, research and work tasks.
#include <gtest/gtest.h>

#include <sstream>

#include "game/ui/ProgressionFixture.h"
#include "game/userdata/XDataManager.h"
#include "game/userdata/XSaveCli.h"
#include "game/userdata/XTaskDataMgr.h"
#include "game/userdata/rule/XMaterialMgr.h"

namespace {
using XSaveSummaryGrowthTest = ProgressionFixture;
} // namespace

TEST_F(XSaveSummaryGrowthTest, CountsFurnitureTeachersTextbooksMaterialsResearchAndWork) {
    XMainUD* main = XMainDataMgr::MainUD();
    // The school's own starting pieces count as owned and in use: read them before the changes.
    ASSERT_TRUE(XDataManager::SP()->FlushAll());
    std::ostringstream before, beforeErr;
    ASSERT_EQ(XSaveCli::Summary(m_Dir.Str(), before, beforeErr), 0) << beforeErr.str();
    // Reads the number after "label: ". For "furniture owned: 12" at the start of the text, 0 + 15
    // + 2 = 17 is where the 12 begins, and stoul stops at the line's end. A missing label gives
    // 9999, which shows up as an odd count in the failure.
    auto number = [](const std::string& text, const std::string& label) -> size_t {
        const auto at = text.find(label + ": ");
        return at == std::string::npos ? 9999 : std::stoul(text.substr(at + label.size() + 2));
    };
    const size_t ownedBefore = number(before.str(), "furniture owned");
    ASSERT_EQ(number(before.str(), "furniture in use"), ownedBefore);
    main->AddFurniture(10102001);
    main->AddFurniture(10101002); // owned, not in use
    // Two pieces were added but just this one is put into a slot, which is why the summary must
    // show 2 more owned and 1 more in use.
    XRoomDataMgr::RoomUD()->FurnitureChange(10102, 10102001);
    for (int32_t id : {20001, 20002}) XMainDataMgr::SP()->UnLockTeacher(id);
    // The two teachers get different duties, this one research and 20002 a work task below, so the
    // summary has to count them apart.
    main->GetTeacherPo(20001)->SetDevType(2);
    auto book = std::make_shared<XTeacbookPo>();
    book->SetTeacbookID(8001);
    main->AddTeacbook(book);
    XMaterialMgr::AddMaterial(9001, 3);
    XMaterialMgr::AddMaterial(9002, 1);
    // One research entry of each type, so that running and finished research must each read 1 and
    // not 2 together.
    for (int32_t type : {20101, 20102}) {
        auto rd = std::make_shared<XBookRDPo>();
        rd->SetRDType(type == 20101 ? 1 : 2);
        main->AddBookRD(type, rd);
    }
    XTaskDataMgr::SP()->WorkTaskStart(0, {20002});
    main->GetTeacherPo(20002)->SetIsWorkTask(true);
    XTaskDataMgr::SP()->SetTaskWorkCount(1);
    // Some changes above went straight to the record objects, so both records are saved explicitly
    // before the flush. Summary reads the folder, not the live records.
    main->SaveData();
    XTaskDataMgr::SP()->SaveData();
    ASSERT_TRUE(XDataManager::SP()->FlushAll());
    // Counted from the live record instead of assuming 4 in 2 kinds, so materials the school
    // already had are included.
    const int64_t kinds = static_cast<int64_t>(main->Materials().size());
    int64_t quantity = 0;
    for (const auto& m : main->Materials()) quantity += m->Quantity();

    std::ostringstream out, err;
    ASSERT_EQ(XSaveCli::Summary(m_Dir.Str(), out, err), 0) << err.str();
    const std::string text = out.str();
    for (const std::string& line :
         {"furniture owned: " + std::to_string(ownedBefore + 2) + "\n",
          "furniture in use: " + std::to_string(ownedBefore + 1) + "\n",
          std::string("teachers: 2 (researching 1, working 1)\n"), std::string("textbooks: 1\n"),
          "materials: " + std::to_string(quantity) + " in " + std::to_string(kinds) + " kinds\n",
          std::string("research running: 1\n"), std::string("research finished, not taken: 1\n"),
          std::string("work tasks running: 1\n"), std::string("work tasks finished, not collected: 0\n"),
          std::string("work tasks started today: 1\n")})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
}
