/*
 * Loads asset and data tables from fixture folders and checks what ends up in the table managers
 * and in the error log. SetUp points the resource root at the fixtures and prepares the config
 * managers. A test then calls LoadResConfig to read the asset table and LoadDBConfig to fill the
 * managers, in that order. The managers, the director and the resource root are process-wide, so
 * TearDown clears them for the next test.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingletonRegistry.h"
#include "framework/assets/VLAssetsMananger.h"
#include "framework/director/VLDirector.h"
#include "framework/director/VLLaunchApp.h"
#include "game/config/ConfigTestSupport.h"
#include "game/config/XDBConfigManager.h"
#include "game/config/XFurnitureVoCfgMgr.h"
#include "game/config/XGuideVoCfgMgr.h"
#include "game/config/XHelperVoCfgMgr.h"
#include "game/config/XMonsterVoCfgMgr.h"
#include "game/config/XSchoolLevelVoCfgMgr.h"
#include "game/config/XTokenVoCfgMgr.h"
#include "game/launch/AppLoad.h"

namespace {

class AppLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_OldRoot = eng::Resources::Root();
        eng::Resources::SetRoot(std::string(MS_SOURCE_DIR) + "/tests/fixtures");
        XDBConfigManager::Init();
    }
    // The root is put back last, after everything that was loaded through the fixture root has
    // been cleared.
    void TearDown() override {
        XDBConfigManager::Clear();
        VLDirector::Reset();
        eng::SceneManager::Reset();
        eng::SingletonRegistry::ResetAll();
        eng::Application::Get().Reset();
        VLLaunchApp::ClearRegistry();
        eng::Resources::SetRoot(m_OldRoot);
    }
    std::string m_OldRoot;
};

TEST_F(AppLoadTest, LoadsEveryTableOfTheGlobalAssetTable) {
    ErrorLines errors;
    AppLoad::LoadResConfig("tables/GlobalAssets");
    AppLoad::LoadDBConfig();
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.Lines().empty()) << errors.Lines().front();
    EXPECT_TRUE(XMonsterVoCfgMgr::SP()->Has(10023));
    EXPECT_EQ(XSchoolLevelVoCfgMgr::SP()->Count(), 2);
    EXPECT_NE(XGuideVoCfgMgr::SP()->GetConfig(2, 4), nullptr);
    for (int factroy : {1000, 2000, 3000, 4000}) EXPECT_TRUE(VLAssetsMananger::SP()->HasFactroy(factroy));
}

// Broken, missing and half-bad tables and a table id without a manager: each is named in an
// [ERROR] line, and every other table still loads.
TEST_F(AppLoadTest, BadTablesAreLoggedAndStartUpGoesOn) {
    ErrorLines errors;
    AppLoad::LoadResConfig("tables/GlobalAssetsBad");
    ASSERT_NO_THROW(AppLoad::LoadDBConfig());

    EXPECT_TRUE(XMonsterVoCfgMgr::SP()->Has(10023));
    EXPECT_TRUE(XFurnitureVoCfgMgr::SP()->ItemTable().empty());
    EXPECT_TRUE(XTokenVoCfgMgr::SP()->ItemTable().empty());
    EXPECT_EQ(XHelperVoCfgMgr::SP()->GetConfig(3)->Tip(), "多点点怪物");
    // The guide table keeps the good rows up to its duplicate pair.
    const auto* group = XGuideVoCfgMgr::SP()->GetGroup(1);
    ASSERT_NE(group, nullptr);
    // The two rows kept are (1, 1) and (1, 5). A second (1, 5) ends the table, as the last
    // expected error line shows.
    EXPECT_EQ(group->size(), 2u);
    EXPECT_TRUE(XGuideVoCfgMgr::SP()->Has(1, 1));
    EXPECT_TRUE(XGuideVoCfgMgr::SP()->Has(1, 5));

    // The order counts, since the lines are compared index by index. Errors from reading the
    // tables come in the order they were met, so a new bad fixture table needs its line at the
    // matching place.
    const std::vector<std::string> expectedStarts = {
        "[ERROR] [tables/broken] table text is not valid JSON",
        "[ERROR] [tables/missing] table 10003 could not be read",
        "[ERROR] Failed to init TabManager:XTokenVoCfgMgr, text is null",
        "[ERROR] [tables/10014] table 12345 has no table manager, not loaded",
        "[ERROR] [tables/badrows] row 2: member \"id\" has a wrong type or value, row skipped",
        "[ERROR] [tables/badrows] row 3: member \"isSave\" has a wrong type or value, row skipped",
        "[ERROR] [tables/badrows] row 4: not a JSON object, row skipped",
        "[ERROR] Failed to init TabManager:tables/badrows, multi key1:1, key2:5, line:6",
    };
    // This has to be an ASSERT, because the loop below indexes both lists up to the same size.
    ASSERT_EQ(errors.Lines().size(), expectedStarts.size());
    for (size_t i = 0; i < expectedStarts.size(); ++i)
        EXPECT_EQ(errors.Lines()[i].rfind(expectedStarts[i], 0), 0u) << errors.Lines()[i];
}

// StartUp is empty so that creating the director loads no tables by itself. The test makes the two
// load calls and sees their result alone.
struct AppLoadProbe : VLLaunchApp {
    void StartUp() override {}
};

// The start routine's form: the global asset table is the one the engine configuration names.
TEST_F(AppLoadTest, ReadsTheTableNamedInTheEngineConfiguration) {
    // Replaces the root set in SetUp. TearDown still restores the right one, because m_OldRoot was
    // saved before either change.
    eng::Resources::SetRoot(std::string(MS_SOURCE_DIR) + "/tests/fixtures/tables/launch");
    VLLaunchApp::Register("Tests", "AppLoadProbe", [] { return std::make_unique<AppLoadProbe>(); });
    VLDirector::Create();
    ASSERT_TRUE(VLAssetsMananger::Exists()); // made by the director
    AppLoad::LoadResConfig();
    AppLoad::LoadDBConfig();
    ASSERT_NE(XHelperVoCfgMgr::SP()->GetConfig(1), nullptr);
    // The text tells this table apart from the other fixtures: in the bad-table test a helper row
    // comes from a different folder.
    EXPECT_EQ(XHelperVoCfgMgr::SP()->GetConfig(1)->Tip(), "从引擎配置找到的表");
}

} // namespace
