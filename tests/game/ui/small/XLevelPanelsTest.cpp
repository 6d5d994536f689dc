// The school level list and the cup celebration on the headless game: rows for every level
// above the first with their cups loaded as single-sprite assets, reached levels marked and
// re-marked on a level change, and a cup whose close controls do nothing until its box shows.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/VLAssetsMananger.h"
#include "game/config/XSchoolLevelVoCfgMgr.h"
#include "game/ui/small/SmallPanelFixture.h"
#include "game/ui/small/XCupPanelCtrl.h"
#include "game/ui/small/XSchoolLevelPanelCtrl.h"

namespace {

class XLevelPanelsTest : public SmallPanelFixture {};

TEST_F(XLevelPanelsTest, LevelListShowsEveryLevelAfterTheFirstAndFollowsTheLevel) {
    // The level is set before the panel opens, so the rows are marked from it on the first show
    // and no change event is needed here.
    Main().SetSchoolLevel(2);
    Open(XUIDefine::SchoolLevelPanel);
    auto* ctrl = Ctrl<XSchoolLevelPanelCtrl>(XUIDefine::SchoolLevelPanel);
    const auto* levels = XSchoolLevelVoCfgMgr::SP();
    // The table's entry 0 has no row, so row i shows entry i + 1 and the list is one shorter than
    // the table.
    ASSERT_EQ(static_cast<int>(ctrl->Items().size()), levels->Count() - 1);
    for (size_t i = 0; i < ctrl->Items().size(); ++i) {
        XSchoolLevelPanelItem* row = ctrl->Items()[i].Get();
        const XSchoolLevelVo* vo = (*levels)[static_cast<int>(i) + 1];
        EXPECT_EQ(row->m_LevelTxt->GetText(), vo->LevelName());
        EXPECT_EQ(row->m_LevelCondTxt->GetText(), std::to_string(vo->LevelPrestige()));
        ASSERT_NE(row->m_Cup->sprite, nullptr) << "cup asset " << vo->AssetsID();
        EXPECT_EQ(row->m_Cup->sprite, VLAssetsMananger::SP()->GetAsset<eng::Sprite>(vo->AssetsID()));
        // A row is marked when its table index is at most the current level: at level 2, rows 0
        // and 1 (entries 1 and 2) are marked and row 2 (entry 3) is not.
        EXPECT_EQ(row->m_Tag->IsActiveSelf(), i + 1 <= 2u) << i;
    }
    Shot("50027-school-levels");
    Main().SetSchoolLevel(4);
    // The panel stays open and no frame runs before the checks, so the rows have to be re-marked
    // while the event is being handled.
    XEventManager::SendEvent(XEvent::CB_SchoolLevel, VLArgs());
    for (size_t i = 0; i < ctrl->Items().size(); ++i)
        EXPECT_EQ(ctrl->Items()[i]->m_Tag->IsActiveSelf(), i + 1 <= 4u) << i;
}

TEST_F(XLevelPanelsTest, CupComesWithEveryLevelChangeAndClosesOnlyOnceItsBoxShows) {
    auto* ctrl = Ctrl<XCupPanelCtrl>(XUIDefine::CupPanel);
    Main().SetSchoolLevel(3);
    XEventManager::SendEvent(XEvent::CB_SchoolLevel, VLArgs());
    // Nothing asks for the cup panel by id here; the level event alone has to bring it up.
    uitest::Frames(2);
    ASSERT_TRUE(ctrl->IsShow());
    XCupPanel* view = ctrl->GetView();
    // The level number is used directly as the zero-based table index, so level 3 is the fourth
    // entry.
    const XSchoolLevelVo* level = (*XSchoolLevelVoCfgMgr::SP())[3];
    EXPECT_EQ(view->m_LevelTxt->GetText(), level->LevelName());
    ASSERT_NE(view->m_Cup->sprite, nullptr);
    EXPECT_EQ(view->m_Cup->sprite, VLAssetsMananger::SP()->GetAsset<eng::Sprite>(level->AssetsID()));
    EXPECT_FALSE(view->m_Box->IsActiveSelf());

    // During the celebration neither a tap on the background nor the view's close closes it.
    uitest::Frames(30);
    Tap(view->m_BGBtn);
    // Closing by code has to be refused just like the tap, so the guard cannot sit in the button's
    // handler alone.
    view->CloseView();
    uitest::Frames(1);
    EXPECT_TRUE(ctrl->IsShow());
    EXPECT_FALSE(view->Ban());
    Shot("50026-cup-growing");

    // Converts the two phases from seconds to frames at 60 per second, with 10 frames to spare.
    // The 30 or more frames already run only add to that margin.
    uitest::Frames(static_cast<int>((XCupPanel::FADE_TIME + XCupPanel::GROW_TIME) * 60) + 10);
    EXPECT_TRUE(view->m_Box->IsActiveSelf());
    // Ban() reads the opposite way to its name: false while closing is refused, true once the box
    // shows and closing works.
    EXPECT_TRUE(view->Ban());
    Shot("50026-cup");
    Tap(view->m_CloseBtn);
    EXPECT_FALSE(ctrl->IsShow());

    // The next level change plays again from the start.
    Main().SetSchoolLevel(4);
    XEventManager::SendEvent(XEvent::CB_SchoolLevel, VLArgs());
    uitest::Frames(2);
    EXPECT_TRUE(ctrl->IsShow());
    // The view pointer from the first show is still in use, so the true left by the finished
    // celebration must have been reset.
    EXPECT_FALSE(view->Ban());
    EXPECT_EQ(view->m_LevelTxt->GetText(), (*XSchoolLevelVoCfgMgr::SP())[4]->LevelName());
}

TEST_F(XLevelPanelsTest, ALevelBeyondTheTableHasNoCelebrationThatCouldNeverClose) {
    CaptureErrors();
    auto* ctrl = Ctrl<XCupPanelCtrl>(XUIDefine::CupPanel);
    // Count() is one past the last valid index, the smallest level without an entry.
    Main().SetSchoolLevel(XSchoolLevelVoCfgMgr::SP()->Count());
    XEventManager::SendEvent(XEvent::CB_SchoolLevel, VLArgs());
    uitest::Frames(2);
    EXPECT_FALSE(ctrl->IsShow());
    EXPECT_TRUE(Logged("is not in the level table"));
}

TEST_F(XLevelPanelsTest, EveryCupPictureLoadsAsASingleSpriteAsset) {
    auto* assets = VLAssetsMananger::SP();
    const auto* cups = assets->GetAllAssetsToFactroyID(VLAssetsMananger::FACTROY_SPRITE);
    ASSERT_NE(cups, nullptr);
    EXPECT_EQ(cups->size(), 11u);
    for (VLAssetItem* item : *cups) {
        assets->LoadAsset(item->AssetID());
        auto sprite = assets->GetAsset<eng::Sprite>(item->AssetID());
        ASSERT_NE(sprite, nullptr) << item->AssetID();
        // The picture number is the asset id's offset from 31001: id 31001 gives Cup0 and id 31004
        // gives Cup3.
        EXPECT_EQ(sprite->name, "Cup" + std::to_string(item->AssetID() - 31001));
    }
}

} // namespace
