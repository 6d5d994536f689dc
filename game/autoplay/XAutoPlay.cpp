/*
 * Runs the bot as a chain of strategies behind one timer. Update gathers frame time until a look
 * is due, lets Watch age the seated monsters and lying coins, then asks platform dialogs,
 * tutorial, panels, recruiting, growing and dismissing in turn; the first that acts or holds the
 * screen ends the look. Coins and then monsters come last. Watch must run before TapCoins and
 * TapMonster, since both read the waiting times it keeps. The strategies hold their state in
 * statics, which Start resets.
 */
#include "game/autoplay/XAutoPlay.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UITree.h"
#include "framework/ui/VLUIMananger.h"
#include "game/autoplay/XAutoDismiss.h"
#include "game/autoplay/XAutoGrow.h"
#include "game/autoplay/XAutoGuide.h"
#include "game/autoplay/XAutoPanels.h"
#include "game/autoplay/XAutoPress.h"
#include "game/autoplay/XAutoRecruit.h"
#include "game/config/GameSettings.h"
#include "game/event/XEventManager.h"
#include "game/room/XGameManager.h"
#include "game/room/gold/XFurnitureGoldBehaviour.h"
#include "game/room/gold/XSpawnGold.h"
#include "game/room/monster/XMonster.h"
#include "game/room/monster/XMonsterBehaviour.h"
#include "game/room/monster/XRoomCharacterMgr.h"
#include "game/sdk/desktop/VLADSPluginDesktop.h"
#include "game/sdk/desktop/VLPluginSDKDesktop.h"
#include "game/sdk/desktop/XDesktopDialogs.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/main/XGameUI.h"
#include "game/ui/main/XGameUICtrl.h"

namespace {
constexpr int FIRST_DESK = 10101;
constexpr int DESK_COUNT = 6;
constexpr int SIT_STATE = 0;

// Climbs from the hit towards the root, so a hit on a child part counts for its owner; a null hit
// gives false.
bool IsSelfOrChild(eng::GameObject* hit, eng::GameObject* target) {
    for (eng::Transform* t = hit ? hit->GetTransform() : nullptr; t; t = t->GetParent())
        if (t->GetGameObject() == target) return true;
    return false;
}
} // namespace

void XAutoPlay::StartIfEnabled() {
    if (!eng::Settings::GetBool(GameSettings::AUTOPLAY, false)) return;
    auto* go = eng::GameObject::Create("XAutoPlay");
    // The bot's object has to outlive scene changes, or its updates would end with the scene it
    // was created in.
    eng::SceneManager::DontDestroyOnLoad(go);
    go->AddComponent<XAutoPlay>();
}

void XAutoPlay::Start() {
    // These counters are static and outlive the component, so a new bot clears them before its
    // first look.
    s_Stats = Stats{0, 0, 0};
    XAutoRecruit::Reset();
    XAutoPanels::Reset();
    XAutoDismiss::Reset();
    XAutoGrow::Reset();
    XAutoGuide::Reset();
    m_TutorialOnly = eng::Settings::GetBool(TUTORIAL_ONLY, false);
    if (XEventManager::IsInitialised()) {
        XEventManager::AddEvent(XEventManager::XEventHandler(this, &XAutoPlay::OnSceneChange),
                                XEvent::Room_ChangeScene);
        XEventManager::AddEvent(XEventManager::XEventHandler(this, &XAutoPlay::OnSceneChangeEnd),
                                XEvent::Room_ChangeSceneEnd);
        m_Listening = true;
    }
    SetWantsUpdate(true);
    eng::Log::Info("autoplay: the bot taps monsters and collects coins");
}

void XAutoPlay::OnSceneChange(const VLArgs&) { XAutoGrow::PanStarted(); }
void XAutoPlay::OnSceneChangeEnd(const VLArgs&) { XAutoGrow::PanEnded(); }

void XAutoPlay::OnDestroy() {
    // The handlers point at this object, so they have to go before it does. The manager is asked
    // again because it may have been shut down earlier.
    if (m_Listening && XEventManager::IsInitialised()) {
        XEventManager::RemoveEvent(XEventManager::XEventHandler(this, &XAutoPlay::OnSceneChange),
                                   XEvent::Room_ChangeScene);
        XEventManager::RemoveEvent(XEventManager::XEventHandler(this, &XAutoPlay::OnSceneChangeEnd),
                                   XEvent::Room_ChangeSceneEnd);
    }
    m_Listening = false;
    eng::Log::Info("autoplay: {} monster taps, {} coin collections, {} targets out of reach", s_Stats.monsterTaps,
                   s_Stats.coinTaps, s_Stats.skipped);
    const XAutoRecruit::Stats& r = XAutoRecruit::GetStats();
    eng::Log::Info("autoplay: {} draws, {} confirmed ({} new teachers drawn), {} card screens closed", r.draws,
                   r.confirms, r.teachers, r.closed);
    const XAutoPanels::Stats& p = XAutoPanels::GetStats();
    eng::Log::Info("autoplay: {} pop-ups closed, {} rewards claimed", p.popups, p.rewards);
    eng::Log::Info("autoplay: {} certificates bought", r.bought);
    const XAutoGuide::Stats& t = XAutoGuide::GetStats();
    eng::Log::Info("autoplay: tutorial followed with {} highlight taps, {} dialog taps, {} tap-anywhere taps",
                   t.highlightTaps, t.dialogTaps, t.hintTaps);
    eng::Log::Info("autoplay: {} screens it had no plan for closed", XAutoDismiss::Dismissed());
    const XAutoGrow::Stats& g = XAutoGrow::GetStats();
    eng::Log::Info("autoplay: {} furniture bought, {} research started, {} results taken, {} work tasks started, {} "
                   "collected, {} market purchases, {} videos",
                   g.furnitureBought, g.researchStarted, g.researchTaken, g.workStarted, g.workCollected,
                   g.marketBought, g.videos);
}

void XAutoPlay::Update(float dt) {
    XGameManager* game = XGameManager::SP();
    // Watch, TapCoins, TapMonster and Reachable use the game manager or the main camera without a
    // null test and rely on this line.
    if (!game || !game->GameBehaviour() || !eng::Camera::Main()) return;
    // The bot looks at the room at its tap cadence, not every frame.
    m_SinceLook += dt;
    if (m_SinceLook < TAP_INTERVAL) return;
    // Watch gets the time really gathered, not TAP_INTERVAL: with 0.06 s frames a look comes after
    // four frames and counts 0.24 s. It runs before the early returns below, so waiting times go
    // on growing while a menu or the tutorial holds the bot.
    Watch(m_SinceLook);
    const float elapsed = m_SinceLook;
    m_SinceLook = 0;
    // One gesture at a time: a look that finds the last tap still running is dropped, and its
    // elapsed time does not reach the strategies' timers.
    if (!eng::InputSimulator::Idle()) return;
    if (WaitForPlatform()) return;
    // The tutorial first, exactly as a player follows it; nothing else while it holds the game.
    if (XAutoGuide::Step(elapsed, m_TutorialOnly) || m_TutorialOnly) return;
    // Growing runs in renovation mode too; everything else needs the room in normal mode.
    if (game->FsmStateID() == 0 && XAutoPanels::Step(elapsed)) return;
    // Outside state 0 the call is skipped, so the recruiting timer stands still then.
    if (game->FsmStateID() == 0 && XAutoRecruit::Step(elapsed)) return;
    if (XAutoGrow::Step(elapsed)) return;
    // A pop-up that comes up during renovation is closed there too.
    if (XAutoDismiss::Step(elapsed)) return;
    if (game->FsmStateID() != 0) return;
    // The monsters and their coins are in the classroom; the tutorial ends in the office.
    if (auto* hud = VLUIMananger::SP()->GetUICtrl<XGameUICtrl>(XUIDefine::GameUI);
        hud && hud->GetView() && hud->Scene() != 0) {
        // The look ends here even if the button was covered; later looks try again until Scene()
        // is 0.
        XAutoPress::Press(hud->GetView()->PrevSceneBtn()->GetGameObject());
        return;
    }
    // Coins first: gold on the floor is gold the player does not have yet.
    if (!TapCoins()) TapMonster();
}

bool XAutoPlay::WaitForPlatform() {
    VLPluginSDKDesktop* platform = VLPluginSDKDesktop::Current();
    if (!platform) return false;
    // A video plays to its end: the only thing a tap could reach now is its close button.
    if (platform->DemoAds() && platform->DemoAds()->Playing()) return true;
    // A dialog (no video to show) is read and closed as a player would, with its button.
    XDesktopDialogs* dialogs = platform->Dialogs();
    if (eng::GameObject* dialog = dialogs ? dialogs->View(dialogs->TopID()) : nullptr) {
        eng::GameObject* button = eng::UITree::FindDeep(dialog, "CloseBtn");
        // A dialog without a CloseBtn is answered with its OkBtn; one with neither still holds the
        // bot.
        if (!button) button = eng::UITree::FindDeep(dialog, "OkBtn");
        if (button) eng::UITree::Tap(button);
        return true;
    }
    return false;
}

// Maps the world point to the screen, casts a ray there and returns the position only if the first
// hit passes the test. Points outside the view are refused without being counted. A blocked target
// adds to skipped at each look that tries it, so the figure counts attempts, not different
// targets.
std::optional<eng::Vec2> XAutoPlay::Reachable(eng::Vec3 world, const std::function<bool(eng::GameObject*)>& accept) {
    eng::CameraView view = eng::Camera::Main()->View();
    const eng::Vec2 injected = view.WorldToPointer({world.x, world.y});
    if (injected.x < 0 || injected.y < 0 || injected.x >= view.screenW || injected.y >= view.screenH)
        return std::nullopt;
    eng::PointerEventData probe;
    probe.position = injected;
    std::vector<eng::RaycastResult> hits;
    eng::EventSystem::Get().RaycastAll(probe, hits);
    if (hits.empty() || !accept(hits.front().gameObject)) {
        ++s_Stats.skipped;
        return std::nullopt;
    }
    return injected;
}

// Waiting times are kept per desk. The same monster must be found in SIT_STATE from look to look:
// a different one restarts the count, and leaving that state erases the entry.
void XAutoPlay::Watch(float elapsed) {
    XRoomCharacterMgr* characters = XGameManager::SP()->RoomCharacterMgr();
    for (int i = 0; i < DESK_COUNT; ++i) {
        const int desk = FIRST_DESK + i;
        XMonster* monster = characters ? characters->GetDeskMonster(desk) : nullptr;
        if (!monster || monster->CurStateID() != SIT_STATE) {
            m_SeatedFor.erase(desk);
            continue;
        }
        // A new entry starts with a null pointer and 0 seconds, so the comparison below also sets
        // up a first arrival. The pointer serves only for comparing and is not dereferenced.
        auto& [who, seconds] = m_SeatedFor[desk];
        if (who != monster) {
            who = monster;
            seconds = 0;
        }
        seconds += elapsed;
    }
    XSpawnGold* gold = XGameManager::SP()->SpawnGold();
    std::map<int, float> lying;
    if (gold)
        for (const auto& [desk, coins] : gold->CoinView())
            for (const XSpawnGold::CoinInfo& coin : coins)
                if (coin.tappable) {
                    // The break adds the time once per desk, however many coins lie there. The age
                    // belongs to the desk: a coin that lands when it stands at 2.8 s can be
                    // collected with the others at 3 s.
                    lying[desk] = m_CoinsLyingFor[desk] + elapsed;
                    break;
                }
    // Replacing the whole map drops desks without a tappable coin, so their next coins start again
    // from 0.
    m_CoinsLyingFor = std::move(lying);
}

bool XAutoPlay::TapCoins() {
    XSpawnGold* gold = XGameManager::SP()->SpawnGold();
    if (!gold) return false;
    for (const auto& [desk, coins] : gold->CoinView()) {
        auto lying = m_CoinsLyingFor.find(desk);
        if (lying == m_CoinsLyingFor.end() || lying->second < COIN_PATIENCE) continue;
        for (const XSpawnGold::CoinInfo& coin : coins) {
            if (!coin.tappable) continue;
            auto at = Reachable(coin.position, [](eng::GameObject* hit) {
                for (eng::Transform* t = hit ? hit->GetTransform() : nullptr; t; t = t->GetParent())
                    if (t->GetGameObject()->GetComponent<XFurnitureGoldBehaviour>()) return true;
                return false;
            });
            // A covered coin does not end the search; another coin or desk may still be within
            // reach.
            if (!at) continue;
            eng::InputSimulator::Tap(*at);
            ++s_Stats.coinTaps;
            return true;
        }
    }
    return false;
}

bool XAutoPlay::TapMonster() {
    XRoomCharacterMgr* characters = XGameManager::SP()->RoomCharacterMgr();
    if (!characters) return false;
    for (int i = 0; i < DESK_COUNT; ++i) {
        // Starts after the desk tapped last and wraps round, so one desk cannot take all the taps.
        // With m_NextDesk 4 the order is 10105, 10106, 10101 and so on; a tap at 10101 (i = 2)
        // sets m_NextDesk to (4 + 2 + 1) % 6 = 1, and the next search begins at 10102.
        int desk = FIRST_DESK + (m_NextDesk + i) % DESK_COUNT;
        XMonster* monster = characters->GetDeskMonster(desk);
        if (!monster || monster->CurStateID() != SIT_STATE) continue;
        auto seated = m_SeatedFor.find(desk);
        if (seated == m_SeatedFor.end() || seated->second.second < MONSTER_PATIENCE) continue;
        XMonsterBehaviour* behaviour = monster->MonsterBehaviour();
        if (!behaviour) continue;
        eng::GameObject* body = behaviour->GetGameObject();
        // The middle of the drawn sprite: that is where a player puts a finger.
        eng::GameObject* sprite = behaviour->Renderer() ? behaviour->Renderer()->GetGameObject() : body;
        eng::Vec3 p = sprite->GetTransform()->GetPosition();
        // The aim comes from the sprite, but the hit is checked against the whole body, since
        // another child of it may receive the ray.
        auto at = Reachable(p, [body](eng::GameObject* hit) { return IsSelfOrChild(hit, body); });
        if (!at) continue;
        m_NextDesk = (m_NextDesk + i + 1) % DESK_COUNT;
        eng::InputSimulator::Tap(*at);
        ++s_Stats.monsterTaps;
        return true;
    }
    return false;
}
