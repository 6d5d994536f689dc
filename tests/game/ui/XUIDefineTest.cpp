// The game's table of screens: Init registers the controller of every built screen under its id,
// once.
#include "game/ui/XUIDefine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Prefabs.h"
#include "framework/ui/VLUIMananger.h"
#include "game/event/XEventManager.h"
#include "game/ui/main/XGameUICtrl.h"
#include "game/ui/neterror/XNetErrorPanelCtrl.h"
#include "game/ui/renovate/XRoomRenovateUICtrl.h"
#include "support/EngineState.h"

namespace {

class XUIDefineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        eng::Prefabs::Clear();
        XEventManager::Init(XEvent::MaxNum);
    }
    void TearDown() override {
        ResetEngineState();
        eng::Prefabs::Clear();
    }
};

TEST_F(XUIDefineTest, RegistersEachBuiltScreenWithItsTemplateOnce) {
    XUIDefine::Init();
    auto* ui = VLUIMananger::SP();
    EXPECT_NE(ui->GetUICtrl<XGameUICtrl>(XUIDefine::GameUI), nullptr);
    EXPECT_NE(ui->GetUICtrl<XRoomRenovateUICtrl>(XUIDefine::RoomRenovateUI), nullptr);
    EXPECT_NE(ui->GetUICtrl<XNetErrorPanelCtrl>(XUIDefine::NetErrorPanel), nullptr);
    // The asset table names these paths for the three views.
    for (const char* path : {"ui/50001", "ui/50002", "ui/50023"}) EXPECT_TRUE(eng::Prefabs::Has(path)) << path;

    const auto ids = XUIDefine::RegisteredIDs();
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    for (int32_t id : ids) EXPECT_NE(ui->GetUICtrl(id), nullptr) << id;
    EXPECT_THROW(XUIDefine::Init(), std::logic_error);
}

} // namespace
