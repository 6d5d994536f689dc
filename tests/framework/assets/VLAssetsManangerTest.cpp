/*
 * Drives the asset registry over real files in a scratch directory. A test writes a global table
 * and the files it names, lets Init register an item for each usable row, then loads, fetches and
 * releases assets by id while watching reference counts and logged lines. Init reads only the
 * table, and a resource is read when its asset is loaded, so files may be written between the two.
 * The resource root and the singletons are global and are put back after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingletonRegistry.h"
#include "framework/assets/VLAssetGroup.h"
#include "framework/assets/VLAssetObject.h"
#include "framework/assets/VLAssetsMananger.h"
#include "framework/assets/VLPrefabAsset.h"
#include "framework/assets/VLTextAsset.h"
#include "framework/config/CfgTestSupport.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own resource root and captures the log, so tests can also check that nothing
// was reported.
class VLAssetsManangerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_OldRoot = eng::Resources::Root();
        // The directory is named after the running test, so tests do not share files. It is
        // emptied first in case an earlier run was cut short.
        m_Root =
            fs::path(MS_BINARY_DIR) / "test-assets" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_Root);
        fs::create_directories(m_Root);
        eng::Resources::SetRoot(m_Root.string());
    }
    void TearDown() override {
        eng::SingletonRegistry::ResetAll();
        eng::Prefabs::Clear();
        eng::SceneManager::Reset();
        eng::Resources::SetRoot(m_OldRoot);
        fs::remove_all(m_Root);
    }
    void Write(const std::string& name, const std::string& text) {
        fs::path p = m_Root / name;
        fs::create_directories(p.parent_path());
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before anything loads it.
        std::ofstream(p) << text;
    }
    // A global table with a few texts, a group and a game category.
    VLAssetsMananger* Registry() {
        // The outer ids choose the kind of item: 1 gives texts, 99 groups, and 1000 the kind
        // registered in the Init call below. Id 10001 appears twice and 10003 names no file, both
        // on purpose. Paths leave out the extension, which the loader finds.
        Write("GlobalAssets.json", R"([
            {"ID": 1, "Assets": [{"ID": 10001, "FilePath": "tables/10001"}, {"ID": 10002, "FilePath": "tables/10002"},
                                 {"ID": 10001, "FilePath": "tables/other"}, {"ID": 10003, "FilePath": "tables/missing"}]},
            {"ID": 99, "Assets": [{"ID": 900, "FilePath": "groups/900"}]},
            {"ID": 1000, "Assets": [{"ID": 40001, "FilePath": "prefabs/Thing"}, {"ID": 40002, "FilePath": "notes"}]}
        ])");
        Write("tables/10001.json", "[1]");
        Write("tables/10002.json", "[2]");
        Write("tables/other.json", "[3]");
        Write("notes.txt", "hello");
        Write("groups/900.json", "[10001, 10002]");
        auto* assets = VLAssetsMananger::SP();
        assets->Init("GlobalAssets", {{1000, VLAssetsMananger::KindOf<VLAssetObject>()}});
        return assets;
    }

    std::string m_OldRoot;
    fs::path m_Root;
    LogCapture m_Log;
};

TEST_F(VLAssetsManangerTest, InitFailsWithFixedTexts) {
    auto* assets = VLAssetsMananger::SP();
    try {
        assets->Init("", {});
        // FAIL returns from the test and does not throw, so the catch below cannot swallow it.
        FAIL() << "an empty table name must fail";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "GlobalAssetsConfig is Null");
    }
    // Without a director there is no configured name either.
    EXPECT_THROW(assets->Init({}), std::runtime_error);
    // Ids up to and including 100 are refused for the caller's own kinds, and 100 tests the
    // boundary. The message is compared letter by letter, spelling included.
    for (int id : {100, 99, 1, -5}) {
        try {
            assets->Init("GlobalAssets", {{id, VLAssetsMananger::KindOf<VLAssetObject>()}});
            FAIL() << id;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "FactroyID don't less than or equal to 100!");
        }
    }
    try {
        // Loading an unknown id throws, while releasing or fetching one is harmless. The expected
        // text ends with a space.
        assets->LoadAsset(5);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "No assetID: 5 in the Assets SortedList ");
    }
    assets->ReleaseAsset(5); // unknown: nothing happens
    EXPECT_FALSE(assets->GetAsset(5));
}

TEST_F(VLAssetsManangerTest, GlobalTableKeepsFirstOfDuplicateIdsInOrder) {
    auto* assets = Registry();
    const auto* tables = assets->GetAllAssetsToFactroyID(1);
    ASSERT_NE(tables, nullptr);
    // Four rows give three items. The second 10001 is dropped without a log line, and the path
    // stays that of the first.
    ASSERT_EQ(tables->size(), 3u);
    EXPECT_EQ((*tables)[0]->AssetID(), 10001);
    EXPECT_EQ((*tables)[0]->Path(), "tables/10001");
    EXPECT_EQ((*tables)[1]->AssetID(), 10002);
    EXPECT_EQ((*tables)[2]->AssetID(), 10003);
    EXPECT_EQ(assets->GetAllAssetsToFactroyID(2), nullptr);
    ASSERT_NE(assets->GetAllAssetsToFactroyID(1000), nullptr);
    EXPECT_NE(dynamic_cast<VLAssetObject*>(assets->GetItem(40001)), nullptr);
    EXPECT_NE(dynamic_cast<VLAssetGroup*>(assets->GetItem(900)), nullptr);
    // The temporary item that read the table is not registered.
    EXPECT_FALSE(assets->Has(-1));
    EXPECT_TRUE(m_Log.Lines().empty());
}

TEST_F(VLAssetsManangerTest, ReferenceCountsLoadAndDrop) {
    auto* assets = Registry();
    VLAssetItem* item = assets->LoadAsset(10001);
    // A second load returns no new item but adds a user to the same one, so two releases are
    // needed to drop the text.
    assets->LoadAsset(10001);
    EXPECT_EQ(item->RefCount(), 2);
    auto text = assets->GetAsset<VLTextAsset>(10001);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "[1]");
    EXPECT_EQ(text->Name(), "tables/10001");
    // Asking for the wrong type gives null and leaves the loaded asset as it was.
    EXPECT_EQ(assets->GetAsset<VLPrefabAsset>(10001), nullptr); // of another type

    assets->ReleaseAsset(10001);
    EXPECT_EQ(item->RefCount(), 1);
    EXPECT_TRUE(assets->GetAsset(10001));
    assets->ReleaseAsset(10001);
    EXPECT_EQ(item->RefCount(), 0);
    EXPECT_FALSE(assets->GetAsset(10001));
    // One release too many stops at 0. A negative count would make the next load look unused.
    assets->ReleaseAsset(10001);
    EXPECT_EQ(item->RefCount(), 0);

    // Never loaded: releasing leaves the count at 0; the next load works as usual.
    assets->ReleaseAsset(10002);
    EXPECT_EQ(assets->GetItem(10002)->RefCount(), 0);
    EXPECT_EQ(assets->LoadAsset(10002)->RefCount(), 1);
    EXPECT_EQ(assets->GetAsset<VLTextAsset>(10002)->Text(), "[2]");

    // A path with nothing behind it: the item counts its user but has no resource.
    EXPECT_EQ(assets->LoadAsset(10003)->RefCount(), 1);
    EXPECT_FALSE(assets->GetAsset(10003));
}

TEST_F(VLAssetsManangerTest, GroupLoadsAndReleasesItsMembers) {
    auto* assets = Registry();
    // Gives 10002 a user outside the group, so that releasing the group can be seen to take back
    // only its own reference: 1 + 1 = 2, then 1 again. 10001 has no other user and is dropped.
    assets->LoadAsset(10002); // held by someone else too
    assets->LoadAsset(900);
    auto* group = static_cast<VLAssetGroup*>(assets->GetItem(900));
    EXPECT_EQ(group->Members(), (std::vector<int32_t>{10001, 10002}));
    EXPECT_EQ(assets->GetItem(10001)->RefCount(), 1);
    EXPECT_EQ(assets->GetItem(10002)->RefCount(), 2);
    assets->ReleaseAsset(900);
    // The member list is filled by the load and emptied by the release.
    EXPECT_TRUE(group->Members().empty());
    EXPECT_EQ(assets->GetItem(10001)->RefCount(), 0);
    EXPECT_FALSE(assets->GetAsset(10001));
    EXPECT_EQ(assets->GetItem(10002)->RefCount(), 1);
    EXPECT_TRUE(assets->GetAsset(10002));
}

TEST_F(VLAssetsManangerTest, ObjectKindPrefersTemplateObjectsThenTexts) {
    int built = 0;
    // Registered under the same path as asset 40001 in the table. The counter shows that a single
    // object is built over loading, fetching and instantiating.
    eng::Prefabs::Register("prefabs/Thing", [&](eng::GameObject*) {
        ++built;
        return eng::GameObject::Create("Thing");
    });
    auto* assets = Registry();
    assets->LoadAsset(40001);
    auto prefab = assets->GetAsset<VLPrefabAsset>(40001);
    ASSERT_NE(prefab, nullptr);
    eng::GameObject* go = prefab->Instantiate();
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(built, 1);
    // Same kind of item, but no prefab is registered under "notes", so it falls back to notes.txt.
    assets->LoadAsset(40002);
    ASSERT_NE(assets->GetAsset<VLTextAsset>(40002), nullptr);
    EXPECT_EQ(assets->GetAsset<VLTextAsset>(40002)->Text(), "hello");
}

TEST_F(VLAssetsManangerTest, SoundFilesLoadAsClips) {
    // 800 samples at 8000 per second last 0.1 seconds, the length expected below.
    auto wav = eng::AudioClip::FromPcm("beep", std::vector<int16_t>(800, 1000), 8000)->ToWav();
    fs::create_directories(m_Root / "sounds");
    std::ofstream(m_Root / "sounds/28001.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    // Sounds sit under id 0, which works with no kinds passed to Init. Unlike the texts, their
    // paths include the extension.
    Write("GlobalAssets.json", R"([{"ID": 0, "Assets": [{"ID": 28001, "FilePath": "sounds/28001.wav"},
                                                         {"ID": 28002, "FilePath": "sounds/none.wav"}]}])");
    auto* assets = VLAssetsMananger::SP();
    assets->Init("GlobalAssets", {});
    assets->LoadAsset(28001);
    auto clip = assets->GetAsset<eng::AudioClip>(28001);
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->Length(), 0.1f);
    assets->LoadAsset(28002);
    // The missing file does not make the load throw. The item is there but has no resource.
    EXPECT_FALSE(assets->GetAsset(28002));
}

// A bad global table or group is reported and the good parts still register.
TEST_F(VLAssetsManangerTest, BadTablesAreLoggedAndSkipped) {
    // registered lists the ids that must exist after Init, and logged is the start of the first
    // log line, or null when nothing may be logged. A null table means no file at all.
    struct Case {
        const char* table;
        std::vector<int> registered;
        const char* logged;
    };
    // Entries and assets are numbered from 1 in the messages. In the fourth case "x" is no integer
    // and 3 has no path, yet 4 still registers.
    const Case cases[] = {
        {nullptr, {}, "[ERROR] [GlobalAssets] global asset table not found"},
        {"{", {}, "[ERROR] [GlobalAssets] global asset table is not a JSON array"},
        {R"([{"ID": 7, "Assets": [{"ID": 1, "FilePath": "a"}]}, {"ID": 1, "Assets": [{"ID": 2, "FilePath": "b"}]}])",
         {2},
         "[ERROR] [GlobalAssets] entry 1: factory id 7 is not registered, its 1 assets skipped"},
        {R"([{"ID": 1, "Assets": [{"ID": "x", "FilePath": "a"}, {"ID": 3}, {"ID": 4, "FilePath": "d"}]}])",
         {4},
         "[ERROR] [GlobalAssets] entry 1 asset 1: needs an integer"},
        {R"([5, {"ID": 1, "Assets": [{"ID": 6, "FilePath": "f"}]}])", {6}, "[ERROR] [GlobalAssets] entry 1: needs"},
        {R"([{"ID": 99, "Assets": [{"ID": 8, "FilePath": "groups/bad"}, {"ID": 9, "FilePath": "notes"}]}])",
         {8, 9},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table ? c.table : "(no file)");
        // Drops the previous case's registry, so SP() has to be called again below. Old items
        // would otherwise satisfy the Has checks.
        eng::SingletonRegistry::ResetAll();
        m_Log.Clear();
        fs::remove(m_Root / "GlobalAssets.json");
        if (c.table) Write("GlobalAssets.json", c.table);
        auto* assets = VLAssetsMananger::SP();
        assets->Init("GlobalAssets", {});
        for (int id : c.registered) EXPECT_TRUE(assets->Has(id)) << id;
        if (c.logged) {
            ASSERT_FALSE(m_Log.Lines().empty());
            // rfind from position 0 can match only at the start, so this is a prefix test.
            EXPECT_EQ(m_Log.Lines()[0].rfind(c.logged, 0), 0u) << m_Log.Lines()[0];
        } else {
            EXPECT_TRUE(m_Log.Lines().empty());
        }
    }
    // The last table: a group naming itself, an unknown id, a text and a group whose text is no
    // list; only the last is a member (and it holds nothing).
    Write("groups/bad.json", R"([8, 12345, "x", 9])");
    Write("notes.txt", "n");
    auto* assets = VLAssetsMananger::SP();
    assets->LoadAsset(8);
    EXPECT_EQ(static_cast<VLAssetGroup*>(assets->GetItem(8))->Members(), std::vector<int32_t>{9});
    EXPECT_EQ(assets->GetItem(9)->RefCount(), 1);
    // The group's mention of itself added no user, so the count is that of the one load above.
    EXPECT_EQ(assets->GetItem(8)->RefCount(), 1);
    // One line for each rejected entry, 8, 12345 and "x", and one for group 9, whose text "n" is
    // not a list. The log was last cleared at the start of the final case, which logged nothing.
    EXPECT_EQ(m_Log.Lines().size(), 4u);
}

} // namespace
