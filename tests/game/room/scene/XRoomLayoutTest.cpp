// The room's layout against the shipped figures and the real HUD: every slot (the rectangle each
// shipped variant of a furniture type occupies at its anchor, at the reference resolution) stays
// on the canvas, clear of every other slot of its half and of every HUD element of normal and
// renovation mode; a piece's drawn parts stay inside its slot. The checker is shown to catch a
// planted overlap, a slot under a counter and one off the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/VLUIVo.h"
#include "game/room/scene/XRoomScene.h"
#include "game/room/scene/XRoomTour.h"
#include "game/ui/UIScreenFixture.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/alert/XAlertPop.h"
#include "game/ui/alert/XAlertUICtrl.h"
#include "game/ui/main/XGameUI.h"
#include "game/ui/main/XGameUICtrl.h"
#include "game/ui/renovate/XRoomRenovateUI.h"
#include "game/ui/renovate/XRoomRenovateUICtrl.h"

namespace {

using nlohmann::json;
constexpr float W = 640.0f, H = 1136.0f;

// Screen rectangles in reference pixels, origin at the top left.
struct Box {
    float x0, y0, x1, y1;
    bool Intersects(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    Box Union(const Box& o) const {
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
};

struct Slot {
    int type = 0;
    bool office = false;
    Box box{};
};

struct Named {
    std::string name;
    Box box;
};

json Load(const std::string& relative) {
    std::ifstream in(std::string(MS_SOURCE_DIR) + "/assets/" + relative);
    std::stringstream ss;
    ss << in.rdbuf();
    return json::parse(ss.str(), nullptr, false);
}

eng::Vec2 Pair(const json& j, const char* key, eng::Vec2 fallback) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 2) return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// A rectangle of w x h reference pixels centred at a world point of a half.
Box ScreenBox(eng::Vec2 world, float halfX, eng::Vec2 sizePx) {
    const float cx = (world.x - halfX) * 100.0f + W / 2, cy = H / 2 - world.y * 100.0f;
    return {cx - sizePx.x / 2, cy - sizePx.y / 2, cx + sizePx.x / 2, cy + sizePx.y / 2};
}

// Every furniture row's figure at its type's anchor; a type's slot covers all its variants.
// Parts drawn on the room's layers that stick out of their own variant's slot are reported.
std::vector<Slot> ShippedSlots(std::vector<std::string>& partProblems) {
    std::map<int, eng::Vec2> anchors;
    for (const auto& a : XRoomScene::Anchors()) anchors[a.type] = a.position;
    std::map<int, Slot> slots;
    const json rows = Load("tables/10002.json");
    EXPECT_TRUE(rows.is_array());
    for (const json& row : rows) {
        const int type = row.value("type", 0), asset = row.value("assetID", 0);
        const json fig = Load("figures/" + std::to_string(asset) + ".json");
        if (!fig.is_object() || !anchors.count(type)) {
            ADD_FAILURE() << "furniture " << row.value("id", 0) << ": no figure or no anchor";
            continue;
        }
        const bool office = type >= 20000;
        const float halfX = office ? XRoomScene::OFFICE_X : 0.0f;
        const eng::Vec2 anchor = anchors[type];
        const eng::Vec2 off = Pair(fig, "offset", {0, 0});
        const Box box = ScreenBox(anchor + off, halfX, Pair(fig, "size", {100, 100}));
        auto [it, fresh] = slots.try_emplace(type, Slot{type, office, box});
        if (!fresh) it->second.box = it->second.box.Union(box);
        if (auto parts = fig.find("parts"); parts != fig.end()) {
            // A few pixels of frame or sill may overhang; a part well outside belongs to no slot.
            const Box allowed{box.x0 - 8, box.y0 - 8, box.x1 + 8, box.y1 + 8};
            for (const json& p : *parts) {
                if (p.contains("sortingLayer") || p.contains("text")) continue; // floor shadows, chalk
                const Box b = ScreenBox(anchor + Pair(p, "offset", {0, 0}), halfX, Pair(p, "size", {100, 100}));
                if (b.x0 < allowed.x0 || b.y0 < allowed.y0 || b.x1 > allowed.x1 || b.y1 > allowed.y1)
                    partProblems.push_back("asset " + std::to_string(asset) + ": a part leaves its slot");
            }
        }
    }
    std::vector<Slot> out;
    for (auto& [type, s] : slots) out.push_back(s);
    return out;
}

// The tour shows every variant only while no slot has more of them than it takes pictures of.
TEST(XRoomTourVariants, TheTourHasAPictureForEveryVariantOfTheLongestChain) {
    std::map<int, size_t> variants;
    for (const json& row : Load("tables/10002.json"))
        if (row.value("factroyID", 0) != 0) ++variants[row.value("type", 0)];
    for (const auto& [type, n] : variants) EXPECT_LE(n, XRoomTour::MAX_VARIANTS) << type;
}

std::string Describe(const Box& b) {
    std::ostringstream os;
    os << "(" << b.x0 << "," << b.y0 << ")-(" << b.x1 << "," << b.y1 << ")";
    return os.str();
}

// What a player would see wrong with a layout, one line per finding.
std::vector<std::string> Check(const std::vector<Slot>& slots, const std::vector<Named>& hud) {
    std::vector<std::string> out;
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& a = slots[i];
        const std::string name = std::to_string(a.type) + " " + Describe(a.box);
        if (a.box.x0 < 0 || a.box.y0 < 0 || a.box.x1 > W || a.box.y1 > H) out.push_back(name + " leaves the screen");
        for (size_t j = i + 1; j < slots.size(); ++j) {
            const Slot& b = slots[j];
            if (a.office == b.office && a.box.Intersects(b.box))
                out.push_back(name + " overlaps " + std::to_string(b.type) + " " + Describe(b.box));
        }
        for (const Named& h : hud)
            if (a.box.Intersects(h.box)) out.push_back(name + " is under " + h.name + " " + Describe(h.box));
    }
    return out;
}

class XRoomLayoutTest : public UIScreenFixture {
protected:
    // The screen rectangle of a control: itself and whatever it draws beneath it (a caption tag
    // hanging below a round button counts).
    static bool Covered(eng::GameObject* go, Box& box) {
        bool any = false;
        if (go->GetComponent<eng::Graphic>()) {
            const eng::Rect r = go->GetComponent<eng::RectTransform>()->CanvasRect();
            box = {r.x, H - (r.y + r.height), r.x + r.width, H - r.y};
            any = true;
        }
        for (eng::Transform* t : go->GetTransform()->Children()) {
            eng::GameObject* c = t->GetGameObject();
            if (!c->IsActiveInHierarchy()) continue;
            Box cb{};
            if (!Covered(c, cb)) continue;
            box = any ? box.Union(cb) : cb;
            any = true;
        }
        return any;
    }
    static void Collect(eng::GameObject* parent, std::vector<Named>& out) {
        for (eng::Transform* t : parent->GetTransform()->Children()) {
            eng::GameObject* c = t->GetGameObject();
            Box b{};
            if (c->IsActiveInHierarchy() && Covered(c, b)) out.push_back({c->GetName(), b});
        }
    }
    // Every control of the HUD (normal mode) and of the renovation screen, built as the game
    // builds them at the reference resolution.
    std::vector<Named> HudRects() {
        auto* hud = Register<XGameUICtrl>(XUIDefine::GameUI);
        auto* renovate = Register<XRoomRenovateUICtrl>(XUIDefine::RoomRenovateUI);
        std::vector<Named> out;
        // Normal mode first: renovation hides the dock and the reward button.
        Show(XUIDefine::GameUI);
        uitest::Frames(2);
        EXPECT_NE(hud->GetView(), nullptr);
        if (!hud->GetView()) return out;
        eng::GameObject* safe = eng::UITree::FindDeep(hud->GetView()->GetGameObject(), "Safe");
        EXPECT_NE(safe, nullptr);
        // Each arrow shows in the half it leads away from: both count.
        if (safe) {
            for (eng::Transform* t : safe->GetTransform()->Children()) t->GetGameObject()->SetActive(true);
            Collect(safe, out);
        }
        Show(XUIDefine::RoomRenovateUI);
        uitest::Frames(2);
        EXPECT_NE(renovate->GetView(), nullptr);
        if (renovate->GetView()) Collect(renovate->GetView()->GetGameObject(), out);
        return out;
    }
};

TEST_F(XRoomLayoutTest, EverySlotIsOnScreenClearOfTheOthersAndOfTheHud) {
    std::vector<std::string> partProblems;
    const std::vector<Slot> slots = ShippedSlots(partProblems);
    EXPECT_EQ(slots.size(), 29u);
    const std::vector<Named> hud = HudRects();
    // The counters, badge, reward, both arrows, the dock, the banner, its hint and back.
    std::string names;
    for (const Named& n : hud) names += n.name + " ";
    ASSERT_GE(hud.size(), 10u) << names;
    for (const std::string& p : Check(slots, hud)) ADD_FAILURE() << p;
    for (const std::string& p : partProblems) ADD_FAILURE() << p;

    // Toasts, even the widest, in every row of their stack, cover no counter, banner or button
    // row (the side arrows are only passed by the longest texts).
    for (int row = 0; row < XAlertUICtrl::MAX_STACK; ++row) {
        const float cy = H / 2 - XAlertUICtrl::START_Y - static_cast<float>(row) * XAlertUICtrl::STACK_STEP;
        const Box toast{W / 2 - XAlertPop::MAX_WIDTH / 2, cy - XAlertPop::HEIGHT / 2, W / 2 + XAlertPop::MAX_WIDTH / 2,
                        cy + XAlertPop::HEIGHT / 2};
        for (const Named& h : hud) {
            if (h.name.find("SceneBtn") != std::string::npos) continue;
            EXPECT_FALSE(toast.Intersects(h.box)) << "toast row " << row << " covers " << h.name;
        }
    }
}

TEST_F(XRoomLayoutTest, TheCheckCatchesAPlantedOverlapASlotUnderTheHudAndOneOffTheScreen) {
    std::vector<std::string> ignored;
    const std::vector<Slot> shipped = ShippedSlots(ignored);
    const std::vector<Named> hud = HudRects();
    ASSERT_TRUE(Check(shipped, hud).empty());
    auto find = [&](std::vector<Slot>& s, int type) -> Slot& {
        return *std::find_if(s.begin(), s.end(), [type](const Slot& x) { return x.type == type; });
    };
    auto gold = std::find_if(hud.begin(), hud.end(), [](const Named& n) { return n.name == "GoldPill"; });
    ASSERT_NE(gold, hud.end());
    struct Case {
        const char* what;
        int type;
        float dx, dy;
        const char* expect;
    };
    const Case cases[] = {
        {"the second desk slid onto the first", 10102, -200, 0, "overlaps"},
        {"the clock raised into the counters", 10601, -380, -170, "is under GoldPill"},
        {"the plant pushed past the left edge", 10701, -60, 0, "leaves the screen"},
        // The two halves never meet on screen: an office piece over a classroom one is fine.
        {"an office desk where a classroom desk stands", 20101, 0, 0, ""},
    };
    for (const Case& c : cases) {
        std::vector<Slot> planted = shipped;
        Slot& s = find(planted, c.type);
        s.box = {s.box.x0 + c.dx, s.box.y0 + c.dy, s.box.x1 + c.dx, s.box.y1 + c.dy};
        const auto found = Check(planted, hud);
        if (*c.expect == 0) {
            EXPECT_TRUE(found.empty()) << c.what;
            continue;
        }
        ASSERT_FALSE(found.empty()) << c.what;
        EXPECT_NE(found.front().find(c.expect), std::string::npos) << c.what << ": " << found.front();
    }
}

} // namespace
