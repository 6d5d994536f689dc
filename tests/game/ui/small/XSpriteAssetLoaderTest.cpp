// The single-sprite figure text: a bad text, a missing atlas or sprite gives no picture and one
// [ERROR] line, never a crash.
#include "game/config/XSpriteAssetLoader.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "game/ui/small/SmallPanelFixture.h"

namespace {

class XSpriteAssetLoaderTest : public SmallPanelFixture {};

// Parse returns null for a figure it cannot use and logs the reason, so both are checked for each
// text.
TEST_F(XSpriteAssetLoaderTest, BadFiguresGiveNoPictureAndSayWhy) {
    CaptureErrors();
    struct Case {
        const char* text;
        const char* error;
    };
    // The texts fail at successive stages: unreadable JSON, wrong kind, missing name, an id that
    // is no atlas (twice), and an atlas without that sprite.
    const Case cases[] = {
        {"not json", "not a sprite figure"},
        {R"({"kind": "monster", "sprite": {"atlas": 30004, "name": "Cup0"}})", "not a sprite figure"},
        {R"({"kind": "sprite", "sprite": {"atlas": 30004}})", "without atlas or name"},
        {R"({"kind": "sprite", "sprite": {"atlas": 10001, "name": "Cup0"}})", "is not an atlas"},
        {R"({"kind": "sprite", "sprite": {"atlas": 99999, "name": "Cup0"}})", "is not an atlas"},
        {R"({"kind": "sprite", "sprite": {"atlas": 30004, "name": "NoSuchCup"}})", "has no sprite NoSuchCup"},
    };
    for (const Case& c : cases) {
        // Several cases expect the same message, so without this an earlier line could satisfy a
        // later case.
        m_Errors.clear();
        EXPECT_EQ(XSpriteAssetLoader::Parse(c.text, "fixture"), nullptr) << c.text;
        EXPECT_TRUE(Logged(c.error)) << c.text;
    }
    // The same atlas 30004 works here, which shows that the failures above come from the changed
    // field and not from the atlas.
    auto good =
        XSpriteAssetLoader::Parse(R"({"kind": "sprite", "sprite": {"atlas": 30004, "name": "Cup3"}})", "fixture");
    ASSERT_NE(good, nullptr);
    EXPECT_EQ(good->name, "Cup3");
}

} // namespace
