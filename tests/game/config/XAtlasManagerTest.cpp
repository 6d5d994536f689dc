/*
 * Exercises the two-step way of putting an atlas sprite on a target: GetSpriteOper hides the
 * target and hands back a request, and SetSprite carries the request out and shows the target
 * again. The fixture builds a small asset folder, points the engine's resource root at it and
 * initialises the asset manager from it. Two tests use a recording target that notes the order of
 * calls; the other two use a real sprite renderer and a real UI image. Root and singletons are
 * shared process state, so TearDown puts both back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SingletonRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/VLAssetsMananger.h"
#include "game/config/ConfigTestSupport.h"
#include "game/config/XAtlasDefine.h"
#include "game/config/XAtlasManager.h"

namespace {

namespace fs = std::filesystem;

class XAtlasManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_OldRoot = eng::Resources::Root();
        // One folder per test: ctest runs the tests of this suite in parallel processes.
        m_Root = fs::path(MS_BINARY_DIR) / "test-assets" /
                 (std::string("XAtlasManagerTest.") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_Root);
        fs::create_directories(m_Root / "atlas");
        // The atlas holds two sprites: Element-jb without a size, and Dot with 32 by 32, which the
        // native-size test relies on. Any other name, such as Prestige, is absent from it.
        std::ofstream(m_Root / "atlas/30004.json") << R"({"sprites": {"Element-jb": {"emoji": "🪙"},
                                                                 "Dot": {"shape": "circle", "size": [32, 32]}}})";
        // Asset 10014 is registered as a table, so a test can ask for an asset that exists but is
        // no atlas. Id 39999 is left out altogether.
        std::ofstream(m_Root / "GlobalAssets.json") << R"([
            {"ID": 2, "Assets": [{"ID": 30004, "FilePath": "atlas/30004"}]},
            {"ID": 1, "Assets": [{"ID": 10014, "FilePath": "tables/10014"}]}])";
        eng::Resources::SetRoot(m_Root.string());
        VLAssetsMananger::SP()->Init("GlobalAssets", {});
    }
    void TearDown() override {
        // The folder is deleted last, once the root no longer points into it.
        eng::SceneManager::Reset();
        eng::SingletonRegistry::ResetAll();
        eng::Resources::SetRoot(m_OldRoot);
        fs::remove_all(m_Root);
    }
    // A target that records what is done to it.
    XAtlasManager::SpriteTarget Target(bool image) {
        XAtlasManager::SpriteTarget t;
        t.setSprite = [this](const std::shared_ptr<eng::Sprite>&) { m_Calls.push_back("sprite"); };
        t.setEnabled = [this](bool on) { m_Calls.push_back(on ? "enable" : "disable"); };
        // For a renderer setNativeSize stays empty, and calling an empty std::function throws, so
        // a resize by mistake would fail the test instead of passing unseen.
        if (image) t.setNativeSize = [this] { m_Calls.push_back("native"); };
        t.isImage = image;
        return t;
    }

    std::string m_OldRoot;
    fs::path m_Root;
    std::vector<std::string> m_Calls;
};

TEST_F(XAtlasManagerTest, RequestHidesTargetThenSetsSpriteOnce) {
    auto* atlases = XAtlasManager::SP();
    bool done = false;
    auto oper =
        atlases->GetSpriteOper(Target(true), XAtlasDefine::MaterialAtlasID, "Element-jb", true, [&] { done = true; });
    EXPECT_EQ(m_Calls, std::vector<std::string>{"disable"});
    atlases->SetSprite(oper);
    // The sprite is set before the target is enabled, so the old picture does not flash up; the
    // resize follows because the reset flag is true.
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"disable", "sprite", "enable", "native"}));
    EXPECT_TRUE(done);

    // A second request for the same atlas does not load it again; a renderer never resizes.
    m_Calls.clear();
    // Reset is true here too, but isImage is false, so no native call follows. Prestige is not in
    // the test atlas, yet the target is still enabled.
    atlases->SetSprite(atlases->GetSpriteOper(Target(false), XAtlasDefine::MaterialAtlasID, "Prestige", true, nullptr));
    EXPECT_EQ(m_Calls, (std::vector<std::string>{"disable", "sprite", "enable"}));
    EXPECT_EQ(VLAssetsMananger::SP()->GetItem(XAtlasDefine::MaterialAtlasID)->RefCount(), 1);
    EXPECT_EQ(atlases->CachedCount(), 1u);
}

TEST_F(XAtlasManagerTest, WrongAtlasIdsAreRefused) {
    auto* atlases = XAtlasManager::SP();
    ErrorLines errors;
    // A registered asset of the wrong kind is refused with a log line: the target stays disabled
    // and the reference count stays 0.
    atlases->SetSprite(atlases->GetSpriteOper(Target(true), 10014, "x"));
    EXPECT_EQ(m_Calls, std::vector<std::string>{"disable"});
    EXPECT_EQ(VLAssetsMananger::SP()->GetItem(10014)->RefCount(), 0);
    ASSERT_FALSE(errors.Lines().empty());
    EXPECT_EQ(errors.Lines().back(), "[ERROR] asset 10014 is not an atlas; sprite \"x\" not set");
    // An id that is not registered at all throws instead of logging, and neither refusal leaves an
    // atlas in the cache.
    EXPECT_THROW(atlases->SetSprite(atlases->GetSpriteOper(Target(true), 39999, "x")), std::runtime_error);
    EXPECT_EQ(atlases->CachedCount(), 0u);
}

TEST_F(XAtlasManagerTest, PutsAtlasSpritesOnSpriteRenderers) {
    auto* go = eng::GameObject::Create("Coin");
    auto* renderer = go->AddComponent<eng::SpriteRenderer>();
    auto* atlases = XAtlasManager::SP();
    auto oper = atlases->GetSpriteOper(renderer, XAtlasDefine::MaterialAtlasID, "Element-jb");
    EXPECT_FALSE(renderer->IsEnabled());
    atlases->SetSprite(oper);
    EXPECT_TRUE(renderer->IsEnabled());
    ASSERT_NE(renderer->GetSprite(), nullptr);
    EXPECT_EQ(renderer->GetSprite()->name, "Element-jb");

    ErrorLines errors;
    atlases->SetSprite(atlases->GetSpriteOper(renderer, XAtlasDefine::MaterialAtlasID, "NoSuchSprite"));
    // An unknown name clears the sprite set before instead of keeping the old picture.
    EXPECT_EQ(renderer->GetSprite(), nullptr);
    ASSERT_EQ(errors.Lines().size(), 1u);
    EXPECT_EQ(errors.Lines()[0], "[ERROR] atlas 30004 has no sprite \"NoSuchSprite\"");
}

TEST_F(XAtlasManagerTest, PutsAtlasSpritesOnUIImagesAsOverrideWithNativeSize) {
    auto* go = eng::GameObject::Create("Icon");
    auto* rect = eng::EnsureRect(go);
    rect->sizeDelta = {10, 10};
    auto* image = go->AddComponent<eng::Image>();
    auto keep = eng::Sprite::MakeEmoji("Placeholder", "❓");
    image->sprite = keep;
    auto* atlases = XAtlasManager::SP();

    // Without the reset the layout keeps its size; the base sprite is left for later resets.
    auto oper = atlases->GetSpriteOper(image, XAtlasDefine::MaterialAtlasID, "Dot");
    EXPECT_FALSE(image->IsEnabled());
    atlases->SetSprite(oper);
    EXPECT_TRUE(image->IsEnabled());
    ASSERT_NE(image->overrideSprite, nullptr);
    EXPECT_EQ(image->overrideSprite->name, "Dot");
    EXPECT_EQ(image->sprite, keep);
    EXPECT_EQ(rect->sizeDelta.x, 10.0f);

    bool done = false;
    // With the reset flag the rect takes Dot's own size, so sizeDelta goes from 10 by 10 to 32 by
    // 32.
    atlases->SetSprite(atlases->GetSpriteOper(image, XAtlasDefine::MaterialAtlasID, "Dot", true, [&] { done = true; }));
    EXPECT_TRUE(done);
    EXPECT_EQ(rect->sizeDelta.x, 32.0f);
    EXPECT_EQ(rect->sizeDelta.y, 32.0f);
}

} // namespace
