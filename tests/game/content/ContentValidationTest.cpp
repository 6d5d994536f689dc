// The shipped content against the studio's content rules: the real tables load through the real
// launch path without an error and break no rule; small fixtures that each break some rules are
// reported with the table, the row and the rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Resources.h"
#include "engine/core/SingletonRegistry.h"
#include "framework/assets/VLTextAsset.h"
#include "framework/config/IConfigManager.h"
#include "game/config/ConfigTestSupport.h"
#include "game/config/XDBConfigManager.h"
#include "game/content/ContentChecker.h"
#include "game/launch/AppLoad.h"

namespace {

namespace fs = std::filesystem;

// Both folders below are built from SOURCE, so it has to stay first: constants in one source file
// are initialised in the order they are written, and ASSETS would otherwise join onto an empty
// path.
const fs::path SOURCE = MS_SOURCE_DIR;
const fs::path ASSETS = SOURCE / "assets";
const fs::path FIXTURES = SOURCE / "tests/fixtures/content";

// Returns the bytes unchanged, or nullopt if the file can't be opened. An empty file still yields
// a present, empty string, so callers can tell "not there" from "nothing in it". Overlay relies on
// this: only nullopt makes it fall back to the shipped file.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Files of a fixture case shadow the shipped ones of the same path.
ContentChecker::FileReader Overlay(const fs::path& caseDir) {
    // The folder is captured by value because the returned function outlives the argument, which
    // is often a temporary such as FIXTURES / c.dir.
    return [caseDir](const std::string& path) -> std::optional<std::string> {
        // An empty folder means no fixture. Without this test, {} / "atlas/30004.json" would be a
        // path relative to the working directory and could pick up an unrelated file.
        if (!caseDir.empty())
            if (auto text = ReadFile(caseDir / path)) return text;
        // When the case has no such file, the shipped one answers; nullopt comes back only if
        // neither exists.
        return ReadFile(ASSETS / path);
    };
}

// Each message ends with a newline, the last one too. The fixture test searches for an expected
// line together with that newline, so the format here and the search there must stay in step.
std::string Joined(const std::vector<ContentFinding>& findings) {
    std::string all;
    for (const auto& f : findings) all += f.Message() + "\n";
    return all;
}

// The loaded managers, the singletons and the resource root are shared by the whole process, so
// each test builds them up in SetUp and takes them down again in TearDown.
class ContentValidationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before a test body runs, since both ways of loading point the root somewhere else.
        m_OldRoot = eng::Resources::Root();
        XDBConfigManager::Init();
    }
    // GoogleTest also calls this after a fatal assertion in the test body, so the old root comes
    // back even when a load fails.
    void TearDown() override {
        XDBConfigManager::Clear();
        eng::SingletonRegistry::ResetAll();
        eng::Resources::SetRoot(m_OldRoot);
    }

    // Loads every table through its registered manager, taking the case's file where it has one,
    // and the case's global asset table if it has one.
    void LoadCase(const fs::path& caseDir) {
        // The root is the source folder, not assets, because a case's asset table lies under
        // tests/fixtures and the shipped one under assets; both need to be reachable from a single
        // root.
        eng::Resources::SetRoot(SOURCE.string());
        const bool ownAssets = fs::exists(caseDir / "GlobalAssets.json");
        // LoadResConfig takes a path relative to the root and without ".json", though the
        // existence test above needs the extension. For the folder "ids" with its own table the
        // path is tests/fixtures/content/ids/GlobalAssets.
        AppLoad::LoadResConfig(ownAssets ? fs::relative(caseDir / "GlobalAssets", SOURCE).string()
                                         : "assets/GlobalAssets");
        // The registry key is also the file name: manager 10002 reads tables/10002.json. A newly
        // registered table is therefore loaded here without any change to this loop.
        for (const auto& [id, manager] : XDBConfigManager::Registry()) {
            const std::string file = "tables/" + std::to_string(id) + ".json";
            auto text = Overlay(caseDir)(file);
            // A table found in neither place ends LoadCase here, before *text would read an empty
            // optional. ASSERT macros return without a value, so this function has to stay void.
            ASSERT_TRUE(text) << file;
            // The first argument shows where the text came from: the full path for a fixture file,
            // the short "tables/..." path for a shipped one. The asset lives for one pass of the
            // loop, so a manager must not keep the pointer after Init.
            VLTextAsset asset(fs::exists(caseDir / file) ? (caseDir / file).string() : file, *text);
            manager()->Init(&asset);
        }
    }

    std::string m_OldRoot;
};

TEST_F(ContentValidationTest, ShippedTablesLoadCleanlyAndKeepEveryRule) {
    // Created before the loads, so that what they log is there to be read afterwards.
    ErrorLines errors;
    // Here the root is the assets folder itself, so the asset table is plain "GlobalAssets",
    // without the "assets/" prefix LoadCase needs.
    eng::Resources::SetRoot(ASSETS.string());
    AppLoad::LoadResConfig("GlobalAssets");
    AppLoad::LoadDBConfig();
    std::string logged;
    for (const auto& line : errors.Lines()) logged += line + "\n";
    // EXPECT, not ASSERT: after a load error the rules are still checked, and one run shows both
    // kinds of problem.
    EXPECT_TRUE(errors.Lines().empty()) << logged;

    ContentChecker checker(Overlay({}));
    auto findings = checker.Run();
    EXPECT_TRUE(findings.empty()) << findings.size() << " findings:\n" << Joined(findings);
}

// One folder under FIXTURES and the complete message lines its files must provoke.
struct BrokenCase {
    const char* dir;
    // Written as Message() prints them: table "10002" and row "10101000" become "[table 10002, row
    // 10101000]", followed by the rule, a colon and the text. An empty row leaves out the row
    // part.
    std::vector<std::string> expected;
};

// Each fixture replaces one or two files with a small broken one; the checker must name every
// planted fault exactly. (Replacing a table also breaks references into it; those findings are
// expected and not listed.)
const std::vector<BrokenCase> BROKEN_CASES = {
    {"arrivals",
     {"[table 10001] rule 1 (arrivals): spawn level 1 has no monster eligible at prestige 0",
      "[table 10001] rule 1 (arrivals): spawn level 2 has no monster eligible at prestige 0",
      "[table 10001, row 2] rule 1 (arrivals): textbook 777 does not exist, so the monster never arrives"}},
    {"teachers",
     {"[table 10004] rule 2 (teachers): teacher level 2 has no teacher",
      "[table 10004, row 2] rule 2 (teachers): the teacher has no star upgrade"}},
    {"room",
     {"[table 10002] rule 3 (room): slot type 10102 has no furniture",
      "[table 10002] rule 3 (room): slot type 10201 has 2 rows with factory id 0, expected exactly one",
      "[table 10002] rule 3 (room): slot type 10301 lacks its default row 10301000",
      "[table 10002, row 10101000] rule 3 (room): the tutorial's desk starts with factory id 2, expected 1",
      "[table 10002, row 10101000] rule 3 (room): a classroom desk slot needs factory id 1, not 2",
      "[table 10002, row 10101001] rule 3 (room): nextID 10201001 belongs to slot type 10201, not 10101",
      "[table 10002, row 10301001] rule 3 (room): the nextID chain loops back to 10301001",
      "[table 10002, row 10301001] rule 3 (room): the chain does not rise: 10301002 costs 400 (+1 prestige, +1 income) "
      "after 500 (+1, +1)",
      "[table 10002, row 90101000] rule 3 (room): slot type 90101 is not a slot of the room"}},
    {"tasks",
     {"[table 10010] rule 4 (work tasks): task level 1 has no task with lockValue 0",
      "[table 10010] rule 4 (work tasks): task level 2 has no task",
      "[table 10010] rule 4 (work tasks): task levels are not contiguous from 0 (highest 4, 4 distinct)",
      "[table 10010, row 3] rule 4 (work tasks): 2 items but 1 counts"}},
    {"recipes",
     {"[table 10007, row 1] rule 5 (recipes): material1 9007 is greater than material2 9003; the lookup would never "
      "find it",
      "[table 10007] rule 5 (recipes): no recipe 9003 + 9007 for the tutorial's teacher 20009 at 0 stars",
      "[table 10006, row 8003] rule 5 (recipes): formulaID 3 names no recipe",
      "[table 10006, row 8001] rule 5 (recipes): formulaID 1 makes textbook 8002, not this one"}},
    {"tokens",
     {"[table 10003, row 5] rule 6 (tokens): owner monster 99999 does not exist",
      "[table 10003, row 6] rule 6 (tokens): its owner 20009 does not list it, so it can never be gained",
      "[table 10003, row 7] rule 6 (tokens): ownType 3 is neither 0 (monster) nor 1 (teacher)",
      "[table 10001, row 10002] rule 6 (tokens): token 100021 does not exist",
      "[table 10004, row 20001] rule 6 (tokens): token 200011 does not exist"}},
    {"skills",
     {"[table 10011, row 1] rule 7 (skills and buffs): factroyID 7 is not a skill class (1-6)",
      "[table 10011, row 2] rule 7 (skills and buffs): buff 999 does not exist",
      "[table 10012, row 101] rule 7 (skills and buffs): attrType1 106 is not an attribute index",
      "[table 10012, row 102] rule 7 (skills and buffs): attrType2 4 is not an attribute index",
      "[table 10001, row 10008] rule 7 (skills and buffs): skill 4 does not exist"}},
    {"guide",
     {"[table 10013, row group 1 id 1] rule 8 (guide): the group's first row has no trigger",
      "[table 10013, row group 1 id 2] rule 8 (guide): stepID \"XDance\" is not registered",
      "[table 10013, row group 1 id 3] rule 8 (guide): saved id 4 has no trigger, so a restart there never resumes",
      "[table 10013, row group 1 id 4] rule 8 (guide): XTouchMonster runs before XRefreshMonster made the guide "
      "monster",
      "[table 10013, row group 1 id 5] rule 8 (guide): XGuideMask looks for an element of screen 50099, which is "
      "not a UI id",
      "[table 10013, row group 1 id 6] rule 8 (guide): triggerID \"OnTap\" is not registered",
      "[table 10013, row group 2 id 1] rule 8 (guide): a UITrigger row needs a UI id, not 0",
      "[table 10013, row group 2 id 1] rule 8 (guide): nextID 7 is not in the group",
      "[table 10013, row group 2 id 1] rule 8 (guide): XRefreshMonster only works in group 1, the group the guide "
      "monster advances",
      "[table 10013, row group 3 id 2] rule 8 (guide): saved id 9 is not in the group"}},
    {"levels",
     {"[table 10015, row index 0] rule 9 (school levels): level 0 needs 10 prestige, not 0",
      "[table 10015, row index 1] rule 9 (school levels): needs 5 prestige, not more than level 0 (10)",
      "[table 10015, row index 2] rule 9 (school levels): needs 5 prestige, not more than level 1 (5)",
      "[table 10015, row index 2] rule 9 (school levels): cup picture 99999 is not a registered asset"}},
    {"ids",
     {"[table 10005] ids the code names: material 9202 is missing",
      "[table 10005, row 9003] ids the code names: a new player's research material has type 1, not 0 (Merge)",
      "[GlobalAssets, row 28005] ids the code names: sound 28005 is not registered",
      "[GlobalAssets, row 40001] ids the code names: asset 40001 is not registered"}},
    {"assets",
     {"[atlas 30004] assets (sprites and figures): sprite \"Element-jb\" is not in atlas 30004",
      "[atlas 30004, row Broken] assets (sprites and figures): a sprite needs exactly one of emoji, shape or image",
      "[table 10005, row 9201] assets (sprites and figures): iconUrl \"Element-jb\" is not in atlas 30004",
      "[table 10002, row 10101000] assets (sprites and figures): figure 60001 draws from atlas 30002, expected 30001",
      "[table 10002, row 10101000] assets (sprites and figures): figure 60001 sprite \"F10101000\" is not in atlas "
      "30002"}},
};

TEST_F(ContentValidationTest, BrokenFixturesAreReportedWithTableRowAndRule) {
    for (const auto& c : BROKEN_CASES) {
        SCOPED_TRACE(c.dir);
        // SetUp ran once for the whole loop, so each case repeats the teardown and setup itself;
        // otherwise managers and singletons would carry over from the previous folder. The root
        // needs no reset, as LoadCase sets it.
        XDBConfigManager::Clear();
        eng::SingletonRegistry::ResetAll();
        XDBConfigManager::Init();
        ErrorLines errors; // the fixtures are valid JSON; broken rows are not what this test is about
        LoadCase(FIXTURES / c.dir);
        // The checker gets the same overlay as the loader, so a case can also replace an atlas or
        // figure file, which LoadCase doesn't read. A new checker for each case starts with no
        // atlases or findings from the last one.
        ContentChecker checker(Overlay(FIXTURES / c.dir));
        const auto findings = checker.Run();
        const std::string all = Joined(findings);
        // Checks one direction only: each expected line must occur, in whatever order, and further
        // findings are accepted. The newline pins the end of the line; without it "needs factory
        // id 1, not 2" would also match a message ending in "not 20".
        for (const auto& expected : c.expected)
            EXPECT_NE(all.find(expected + "\n"), std::string::npos) << "missing: " << expected << "\nfound:\n" << all;
    }
}

} // namespace
