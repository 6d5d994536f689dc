// A new player's first minutes in the real game: a bot that knows nothing of the game but what
// the screen shows plays a fresh data folder through the shipped tutorial. Each look it reads the
// mask screen's highlight from the UI tree and taps its middle, or with no mask taps the dialog once
// its arrow shows, or a "tap anywhere" hint; every tap is a pointer event through the input
// simulator. Then it opens the work panel, the teaching panel and renovation once each, and the
// groups those open run to their end. Screenshots of the guide screens go to build/screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "e2e/GameSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITree.h"
#include "framework/director/VLDirector.h"
#include "framework/input/VLInputModule.h"
#include "framework/ui/VLUIMananger.h"
#include "game/autoplay/XAutoGuide.h"
#include "game/config/XGuideVo.h"
#include "game/guide/XGuideItem.h"
#include "game/guide/XGuideManager.h"
#include "game/guide/XGuideStep.h"
#include "game/room/XGameManager.h"
#include "game/room/monster/XGuideMonster.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/main/XGameUI.h"
#include "game/ui/main/XGameUICtrl.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XMainUD.h"
#include "game/userdata/XRoomDataMgr.h"
#include "game/userdata/XRoomUD.h"
#include "game/userdata/rule/XDefine.h"
#include "game/userdata/rule/XMaterialMgr.h"

using namespace timedtest;

namespace {

constexpr int32_t GUIDE_TEACHER = 20009; // the tutorial's fixed first teacher
constexpr int32_t FIRST_DESK = 10101;

void TapUI(const eng::GameObject* go) { eng::InputSimulator::Tap(eng::UITree::ScreenPoint(go)); }

// What the screen asks the player to tap now: the highlight, else the dialog once its arrow
// shows, else a "tap anywhere" hint; null when it asks for nothing.
eng::GameObject* AskedFor() {
    if (eng::GameObject* highlight = XAutoGuide::Highlight()) return highlight;
    if (eng::GameObject* dialog = XAutoGuide::DialogBackground()) return XAutoGuide::DialogArrow() ? dialog : nullptr;
    return XAutoGuide::TapAnywhereHint();
}

// The player: sees what is asked, takes a moment (REACTION frames of the same sight), taps it.
class Player {
public:
    static constexpr int REACTION = 6;
    void Look() {
        eng::GameObject* target = AskedFor();
        const eng::Vec2 at = target ? eng::UITree::ScreenPoint(target) : eng::Vec2{};
        if (target != m_Target || at.x != m_At.x || at.y != m_At.y) {
            m_Target = target;
            m_At = at;
            m_Seen = 0;
        }
        if (!target || !eng::InputSimulator::Idle() || ++m_Seen < REACTION) return;
        eng::InputSimulator::Tap(at);
        ++taps;
        m_Seen = 0;
    }
    int taps = 0;

private:
    eng::GameObject* m_Target = nullptr;
    eng::Vec2 m_At;
    int m_Seen = 0;
};

int32_t SavedGuide(int32_t group) {
    const XMainUD* main = XMainDataMgr::MainUD();
    if (!main) return 0;
    auto it = main->Guides().find(std::to_string(group));
    return it == main->Guides().end() ? 0 : it->second;
}

int32_t CurrentRow(int32_t group) {
    XGuideItem* item = XGuideManager::Exists() ? XGuideManager::SP()->FindItem(group) : nullptr;
    XGuideStep* step = item ? item->CurStep() : nullptr;
    return step && step->GuideVo() ? step->GuideVo()->ID() : 0;
}

bool InputBanned() {
    VLInputModule* input = VLDirector::SP() ? VLDirector::SP()->GetInputModule() : nullptr;
    return input && input->Ban();
}

// Once it has walked out the guide monster is destroyed (its object may wait for the next arrival
// to be freed).
bool GuideMonsterGone() {
    XGuideMonster* m = XGuideMonster::GuideMonster();
    return !m || m->CurStateID() == -1;
}

void Shot(const std::string& name) {
    std::filesystem::create_directories(std::string(MS_BINARY_DIR) + "/screenshots");
    const std::string path = std::string(MS_BINARY_DIR) + "/screenshots/" + name;
    eng::RenderSystem::RenderFrame();
    EXPECT_TRUE(eng::Renderer::SavePng(path)) << path;
}

eng::GameObject* Named(int32_t uiid, const char* name) {
    VLUIBaseCtrl* ctrl = VLUIMananger::SP()->GetUICtrl(uiid);
    eng::GameObject* view = ctrl && ctrl->View() ? ctrl->View()->GetGameObject() : nullptr;
    return view ? eng::UITree::FindDeep(view, name) : nullptr;
}

} // namespace

class XTutorialNewPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_Log = eng::Log::AddListener([this](eng::Log::Level level, const std::string& text) {
            if (level == eng::Log::Level::Error) m_Errors.push_back(text);
        });
        CertPair cert = MakeCert("tutorial-new-player");
        timed::Options o;
        o.certFile = cert.cert;
        o.keyFile = cert.key;
        m_Svc.emplace(o);
        m_Dir = TempRoot() / "tutorial-new-player";
        std::filesystem::remove_all(m_Dir);
        m_Game.emplace(m_Dir.string(), "https://127.0.0.1:" + std::to_string(m_Svc->Port()) + XDefine::TIME_PATH,
                       cert.cert);
        m_Game->SetSetting(XPluginSDKUtil::ADS_SETTING, "none");
    }
    void TearDown() override {
        m_Game.reset();
        m_Svc.reset();
        eng::Log::RemoveListener(m_Log);
    }

    // Plays until pred holds, the player looking at the screen every frame.
    bool Play(const std::function<bool()>& pred, double maxSeconds) {
        return m_Game->RunUntil(
            [&] {
                m_Player.Look();
                return pred();
            },
            maxSeconds);
    }

    Player m_Player;
    std::optional<RunningService> m_Svc;
    std::optional<GameSession> m_Game;
    std::filesystem::path m_Dir;
    std::vector<std::string> m_Errors;
    int m_Log = 0;
};

TEST_F(XTutorialNewPlayerTest, ABotThatOnlyReadsTheScreenFinishesEveryGroupOfTheShippedTutorial) {
    ASSERT_TRUE(m_Game->Start());
    ASSERT_TRUE(XGuideManager::SP()->HasScreens()) << "a new player has the tutorial ahead";
    XMainUD* main = XMainDataMgr::MainUD();
    ASSERT_EQ(main->Gold(), 0);
    const int32_t certificates = XMaterialMgr::CertificateNum();

    // Pictures for the eye: the first dialog, the highlight over the guide monster, over the
    // HUD's recruitment button and over the research panel's start button.
    std::set<int32_t> pictured;
    int shownFor = 0;
    auto picture = [&](int32_t row, const char* name) {
        if (CurrentRow(1) != row || pictured.count(row) || !XAutoGuide::Highlight()) return;
        // The tip takes its place a frame after the highlight.
        if (++shownFor < 3) return;
        shownFor = 0;
        pictured.insert(row);
        Shot(name);
    };
    int64_t goldBeforeDesk = -1;
    const bool first = Play(
        [&] {
            if (CurrentRow(1) == 2 && !pictured.count(2) && XAutoGuide::DialogArrow()) {
                pictured.insert(2);
                Shot("guide-dialog.png");
            }
            picture(8, "guide-mask-monster.png");
            picture(18, "guide-mask-hud-button.png");
            picture(33, "guide-mask-panel-button.png");
            // After the welcome gold and the guide monster's coins, before the desk is bought.
            if (CurrentRow(1) == 11 && goldBeforeDesk < 0) goldBeforeDesk = main->Gold();
            return SavedGuide(1) == -1;
        },
        300.0);
    ASSERT_TRUE(first) << "group 1 stuck at row " << CurrentRow(1) << " (saved " << SavedGuide(1) << ")";
    EXPECT_EQ(pictured.size(), 4u) << "a guide screen was not seen at its row";
    EXPECT_EQ(goldBeforeDesk, 400 + 700) << "the welcome gold and the first lesson's coins";

    // What the table gives: the desk bought from that gold, the teacher, the research, the gifts.
    EXPECT_EQ(XRoomDataMgr::RoomUD()->GetFurniturePo(FIRST_DESK)->FurnitureID(), FIRST_DESK * 1000 + 1);
    EXPECT_TRUE(main->HasTeacher(GUIDE_TEACHER));
    EXPECT_EQ(main->Teacbooks().size(), 1u) << "the first research result";
    EXPECT_FALSE(main->HasBookRD(20101)) << "the result was taken";
    // The tutorial's draw costs the new school's certificate; ten come as a gift.
    EXPECT_EQ(XMaterialMgr::CertificateNum(), certificates - 1 + 10);
    EXPECT_GE(main->Gold(), 0);
    EXPECT_FALSE(InputBanned());
    EXPECT_TRUE(m_Game->RunUntil([] { return GuideMonsterGone(); }, 20)) << "the guide monster walks out";

    // The research screen is still open on its result: a player closes what is in front first.
    for (int i = 0; i < 3; ++i) {
        VLUIBaseCtrl* research = VLUIMananger::SP()->GetUICtrl(XUIDefine::BookRDPanel);
        if (!research->IsShow() || !research->View()) break;
        std::vector<eng::GameObject*> closes;
        for (eng::Button* b : research->View()->GetGameObject()->GetComponentsInChildren<eng::Button>())
            if (b->GetGameObject()->GetName() == "CloseBtn" && eng::UITree::IsShown(b->GetGameObject()))
                closes.push_back(b->GetGameObject());
        if (closes.empty()) break;
        TapUI(closes.back()); // the pop-up's, drawn over the panel's
        m_Game->Frames(10);
    }
    ASSERT_FALSE(VLUIMananger::SP()->GetUICtrl(XUIDefine::BookRDPanel)->IsShow());

    // The other groups start on their screens; each runs to its end over the open panel.
    auto* hud = VLUIMananger::SP()->GetUICtrl<XGameUICtrl>(XUIDefine::GameUI)->GetView();
    struct Visit {
        int32_t group;
        std::function<void()> open;
        std::function<void()> close;
    };
    const std::vector<Visit> visits = {
        {2,
         [&] {
             TapUI(hud->FeaturesBtn()->GetGameObject());
             m_Game->Frames(4);
             TapUI(hud->ExpatriateBtn()->GetGameObject());
         },
         [] { TapUI(Named(XUIDefine::WorkPanel, "CloseBtn")); }},
        {3, [&] { TapUI(hud->StoreBtn()->GetGameObject()); },
         [] { TapUI(Named(XUIDefine::TeachingPanel, "CloseBtn")); }},
        {4, [&] { TapUI(hud->RenovationBtn()->GetGameObject()); },
         [] { TapUI(Named(XUIDefine::RoomRenovateUI, "BackBtn")); }},
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE("group " + std::to_string(v.group));
        ASSERT_TRUE(m_Game->RunUntil([] { return eng::InputSimulator::Idle(); }, 5));
        v.open();
        ASSERT_TRUE(Play([&] { return SavedGuide(v.group) == -1; }, 30.0)) << "stuck at row " << CurrentRow(v.group);
        m_Game->Frames(4);
        v.close();
        m_Game->Frames(10);
    }
    EXPECT_FALSE(XGuideManager::SP()->HasScreens()) << "the guide screens go with the last group";
    EXPECT_EQ(VLUIMananger::SP()->GetUICtrl(XUIDefine::GuidePanel)->View(), nullptr);
    EXPECT_EQ(VLUIMananger::SP()->GetUICtrl(XUIDefine::GuideMaskPanel)->View(), nullptr);
    EXPECT_FALSE(InputBanned());

    // Finished is for good: a restart creates nothing of the tutorial.
    const int64_t gold = main->Gold();
    m_Game->Restart();
    ASSERT_TRUE(GameSession::InRoom());
    for (int32_t g : {1, 2, 3, 4}) EXPECT_EQ(SavedGuide(g), -1) << "group " << g;
    EXPECT_TRUE(XGuideManager::SP()->GuideItems().empty());
    EXPECT_FALSE(XGuideManager::SP()->HasScreens());
    EXPECT_EQ(XMainDataMgr::MainUD()->Gold(), gold);
    m_Game->Seconds(5);
    EXPECT_FALSE(InputBanned());
    EXPECT_TRUE(GuideMonsterGone());
    EXPECT_TRUE(m_Errors.empty()) << m_Errors.front();
}
