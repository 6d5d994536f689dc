// The collection on the shipped tables: entry order per tab, silhouettes and "????" for what is
// not owned (placeholders always), token stars only for owned entries, the album following
// unlocks while it is open, tab switching, and what a tap on each kind of cell opens.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/Text.h"
#include "game/config/XFalseMonsterVoCfgMgr.h"
#include "game/config/XMonsterVoCfgMgr.h"
#include "game/config/XTeacherVoCfgMgr.h"
#include "game/config/XTokenVoCfgMgr.h"
#include "game/ui/TeacherScreensFixture.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/illustration/XIllustrationMonsterItem.h"
#include "game/ui/illustration/XIllustrationPanelCtrl.h"
#include "game/ui/illustration/XIllustrationTabBox.h"
#include "game/ui/illustration/XIllustrationTeacherItem.h"
#include "game/ui/info/XTeahcerInfoPanelVo.h"
#include "game/ui/small/XMonsterInfoPanelVo.h"
#include "game/ui/widget/XToggleTab.h"
#include "game/userdata/cmd/XTokenUnLockCMD.h"

namespace {

// Drives the album through show events and injected taps, then compares its cells with the config
// tables and the player record. A test opens the panel, finds an entry by id in a tab's data
// source, scrolls that entry's cell into place and reads its text and colours. Ownership is
// changed through XMainDataMgr or the token command, not on the entries themselves, so the checks
// cover the whole path from record to screen. The tab numbers index the controller's boxes, the
// view's tab views and its tab buttons alike, so all three must keep the same order.
constexpr int MONSTERS = 0, TEACHERS = 1, TOKENS = 2;
// The star test needs this id to have exactly two tokens, and the tap test needs it to be unowned
// at the start.
constexpr int32_t TWO_TOKEN_MONSTER = 10033;

class XIllustrationPanelTest : public TeacherScreensFixture {
protected:
    void SetUp() override {
        TeacherScreensFixture::SetUp();
        album = Register<XIllustrationPanelCtrl>(XUIDefine::IllustrationPanel);
        // The listener keeps copies of the arguments, so a test can inspect a show after the event
        // has returned. The address of m_ShowArgs is the key under which TearDown removes it.
        VLEventManager::SP()->AddEvent(
            VLUIEvent::UIShow,
            VLEventHandler::FromLambda([this](const std::string&, const VLArgs& a) { m_ShowArgs.push_back(a); }),
            &m_ShowArgs);
    }
    XIllustrationPanel* Open() {
        Show(XUIDefine::IllustrationPanel);
        Frames(3);
        return album->GetView();
    }
    const XIllustrationBoxCtrl::DataSource& Data(int tab) const {
        return *album->TabCtrl()[static_cast<size_t>(tab)]->Data();
    }
    // The text reads "owned/total", which is why callers split it at the slash.
    std::string Count(int tab) const {
        return album->GetView()->TabViews()[static_cast<size_t>(tab)]->NumTxt()->GetText();
    }
    // Scrolls the tab's list to the entry and returns the cell showing it.
    XIllustrationBaseItem* CellOf(int tab, int32_t id) {
        const int index = Data(tab).FindIndexToID(id);
        EXPECT_GE(index, 0) << id;
        // The entry's Item is read only after the list has been refilled from its index and a
        // frame has passed, because an entry far down the list need not have a cell yet.
        album->GetView()->TabViews()[static_cast<size_t>(tab)]->ScrollView()->RefillCells(index);
        Frames(1);
        auto vo = Data(tab).FindVoToID(id);
        // Null when the id has no entry or the entry has no cell, so callers assert on the result
        // before using it.
        return vo ? vo->Item.Get() : nullptr;
    }
    // A slot counts as visible by its alpha, not by its active state, and as filled when it is
    // also not grayscale. A monster with two tokens, one of them won, returns 2 and sets filled to
    // 1.
    static int VisibleStars(const XIllustrationStarItem* cell, int* filled) {
        int visible = 0;
        *filled = 0;
        for (eng::Image* s : cell->Stars()) {
            if (s->color.a <= 0.0f) continue;
            ++visible;
            if (!s->grayscale) ++*filled;
        }
        return visible;
    }

    void TearDown() override {
        // The listener's lambda captures this, so it has to go before the fixture does. The Exists
        // check covers a manager that is already gone.
        if (VLEventManager::Exists()) VLEventManager::SP()->RemoveAllEvent(&m_ShowArgs);
        TeacherScreensFixture::TearDown();
    }

    XIllustrationPanelCtrl* album = nullptr;
    std::vector<VLArgs> m_ShowArgs;
};

TEST_F(XIllustrationPanelTest, EntriesInTheirOrderWithCountsOverBothTables) {
    Open();
    // Monsters and teachers by ascending prestige and level; tokens in table order.
    for (int tab : {MONSTERS, TEACHERS}) {
        const auto& items = Data(tab).Items();
        // Neighbours are compared from index 1, so items[i - 1] is valid. Equal sort ids are
        // allowed.
        for (size_t i = 1; i < items.size(); ++i)
            EXPECT_LE(items[i - 1]->SortID(), items[i]->SortID()) << tab << " " << i;
    }
    std::vector<int32_t> tokenIds, tableIds;
    for (const auto& vo : Data(TOKENS).Items()) tokenIds.push_back(vo->ID());
    for (const auto& [id, vo] : XTokenVoCfgMgr::SP()->ItemTable()) tableIds.push_back(id);
    EXPECT_EQ(tokenIds, tableIds);

    const size_t monsters =
        XMonsterVoCfgMgr::SP()->ItemTable().size() + XFalseMonsterVoCfgMgr::SP()->ItemTable().size();
    EXPECT_EQ(Data(MONSTERS).Count(), static_cast<int>(monsters));
    EXPECT_EQ(Count(MONSTERS), std::to_string(Main().Monsters().size()) + "/" + std::to_string(monsters));
    // Only the part from the slash on is compared, so the check does not depend on how many
    // teachers the starting record owns.
    EXPECT_EQ(Count(TEACHERS).substr(Count(TEACHERS).find('/')), "/19");
    EXPECT_EQ(Count(TOKENS), "0/" + std::to_string(tableIds.size()));
}

TEST_F(XIllustrationPanelTest, SilhouettesAndStarsFollowOwnership) {
    const XMonsterVo* monster = XMonsterVoCfgMgr::SP()->GetConfig(TWO_TOKEN_MONSTER);
    // A precondition for the rest: the two expected slots and the Token()[0] lookup both depend on
    // it.
    ASSERT_EQ(monster->Token().size(), 2u);
    Open();
    // Not owned: silhouette, "????", and no visible star slot although it has two tokens.
    auto* cell = dynamic_cast<XIllustrationStarItem*>(CellOf(MONSTERS, TWO_TOKEN_MONSTER));
    ASSERT_NE(cell, nullptr);
    int filled = 0;
    EXPECT_EQ(cell->NameTxt()->GetText(), "????");
    EXPECT_EQ(cell->Img()->color, eng::Color::Black());
    EXPECT_EQ(VisibleStars(cell, &filled), 0);

    // Met while the album is open: coloured, named, two slots; a token of it fills one.
    XMainDataMgr::SP()->UnLockMonster(TWO_TOKEN_MONSTER);
    XTokenUnLockCMD::Execute(XTokenVoCfgMgr::SP()->GetConfig(monster->Token()[0]));
    // The cell is looked up again, since CellOf refills the list and the entry may then be shown
    // by another cell.
    cell = dynamic_cast<XIllustrationStarItem*>(CellOf(MONSTERS, TWO_TOKEN_MONSTER));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->NameTxt()->GetText(), monster->Name());
    EXPECT_EQ(cell->Img()->color, eng::Color::White());
    EXPECT_EQ(VisibleStars(cell, &filled), 2);
    EXPECT_EQ(filled, 1);
    // The token tab heard it too.
    EXPECT_EQ(Count(TOKENS).substr(0, 2), "1/");
    // Besides the counter, the entry's own flag must have changed.
    EXPECT_TRUE(Data(TOKENS).FindVoToID(monster->Token()[0])->Own());

    // A placeholder monster is never owned, whatever happens.
    const int32_t placeholder = XFalseMonsterVoCfgMgr::SP()->ItemTable().begin()->first;
    // Placeholders are looked up in the monster tab because that tab lists both monster tables.
    auto* ph = CellOf(MONSTERS, placeholder);
    ASSERT_NE(ph, nullptr);
    EXPECT_EQ(ph->NameTxt()->GetText(), "????");
    EXPECT_EQ(ph->Img()->color, eng::Color::Black());
}

TEST_F(XIllustrationPanelTest, UnlockingATeacherWhileOpenColoursItAndCountsIt) {
    XIllustrationPanel* v = Open();
    TapAt(v->Tabs()[TEACHERS]);
    EXPECT_EQ(album->CurTab(), TEACHERS);
    EXPECT_TRUE(v->TabViews()[TEACHERS]->GetGameObject()->IsActiveInHierarchy());
    EXPECT_FALSE(v->TabViews()[MONSTERS]->GetGameObject()->IsActiveInHierarchy());

    int32_t target = 0;
    // Takes the first teacher that is not owned but has a real config row. The Has check skips
    // entries without one, whose name could not be compared below. A target still 0 afterwards
    // means none was found.
    for (const auto& vo : Data(TEACHERS).Items())
        if (!vo->Own() && XTeacherVoCfgMgr::SP()->Has(vo->ID())) {
            target = vo->ID();
            break;
        }
    ASSERT_NE(target, 0);
    const std::string before = Count(TEACHERS);
    auto* cell = CellOf(TEACHERS, target);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Img()->color, eng::Color::Black());
    XMainDataMgr::SP()->UnLockTeacher(target);
    // The cell pointer from before the unlock is used again with no scroll or frame in between, so
    // the visible cell must be recoloured in place during the unlock call.
    EXPECT_EQ(cell->Img()->color, eng::Color::White());
    EXPECT_EQ(cell->NameTxt()->GetText(), XTeacherVoCfgMgr::SP()->GetConfig(target)->Name());
    // The expected text is built from the count taken before the unlock: "3/19", for example,
    // gives owned = 3 and must become "4/19", with the total unchanged.
    const int owned = std::stoi(before.substr(0, before.find('/')));
    EXPECT_EQ(Count(TEACHERS), std::to_string(owned + 1) + before.substr(before.find('/')));

    // Closed and opened again, the album keeps the chosen tab.
    TapAt(v->CloseBtn());
    EXPECT_FALSE(album->IsShow());
    Open();
    EXPECT_EQ(album->CurTab(), TEACHERS);
}

TEST_F(XIllustrationPanelTest, ACellTapOpensItsInfoScreen) {
    const int32_t owned = 20009;
    // Unlocked before the album opens, so the entry is already owned when the panel is first
    // shown.
    XMainDataMgr::SP()->UnLockTeacher(owned);
    XIllustrationPanel* v = Open();
    TapAt(v->Tabs()[TEACHERS]);
    auto* cell = CellOf(TEACHERS, owned);
    ASSERT_NE(cell, nullptr);
    // Drops the album's own show event, so whatever is recorded next comes from the tap.
    m_ShowArgs.clear();
    TapAt(cell->NameTxt());
    ASSERT_FALSE(m_ShowArgs.empty());
    // This refers to an element inside m_ShowArgs, so it must not be used after the next clear.
    const VLArgs& teacherShow = m_ShowArgs.back();
    EXPECT_EQ(teacherShow.GetInt(0), XUIDefine::TeacherInfoPanel);
    auto info = teacherShow.GetShared<XTeahcerInfoPanelVo>(1);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->TeacherVo->ID(), owned);
    EXPECT_TRUE(info->Own);
    // A copy: the panel's reward does not write into the album's entry.
    EXPECT_NE(&info->tokens, &Data(TEACHERS).FindVoToID(owned)->Tokens());

    TapAt(v->Tabs()[MONSTERS]);
    auto* monsterCell = CellOf(MONSTERS, TWO_TOKEN_MONSTER);
    ASSERT_NE(monsterCell, nullptr);
    m_ShowArgs.clear();
    TapAt(monsterCell->NameTxt());
    ASSERT_FALSE(m_ShowArgs.empty());
    EXPECT_EQ(m_ShowArgs.back().GetInt(0), XUIDefine::MonsterInfoPanel);
    auto monsterInfo = m_ShowArgs.back().GetShared<XMonsterInfoPanelVo>(1);
    ASSERT_NE(monsterInfo, nullptr);
    EXPECT_EQ(monsterInfo->MonsterVo->ID(), TWO_TOKEN_MONSTER);
    // An entry that is not owned still opens its info screen; the Own flag tells that screen so.
    EXPECT_FALSE(monsterInfo->Own);

    TapAt(v->Tabs()[TOKENS]);
    const int32_t token = Data(TOKENS).Items().front()->ID();
    auto* tokenCell = CellOf(TOKENS, token);
    ASSERT_NE(tokenCell, nullptr);
    m_ShowArgs.clear();
    TapAt(tokenCell->NameTxt());
    ASSERT_FALSE(m_ShowArgs.empty());
    EXPECT_EQ(m_ShowArgs.back().GetInt(0), XUIDefine::TokenInfoPanel);
    // Tokens pass the config row itself instead of a panel vo, so comparing pointers is enough to
    // identify it.
    EXPECT_EQ(m_ShowArgs.back().GetPtr<XTokenVo>(1), XTokenVoCfgMgr::SP()->GetConfig(token));
}

} // namespace
