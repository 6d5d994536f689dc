#include "game/autoplay/XAutoGrow.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/UITree.h"
#include "framework/ui/VLUIBaseCtrl.h"
#include "framework/ui/VLUIBaseView.h"
#include "framework/ui/VLUIMananger.h"
#include "game/ads/XADSManager.h"
#include "game/autoplay/XAutoPress.h"
#include "game/config/XFurnitureVo.h"
#include "game/config/XFurnitureVoCfgMgr.h"
#include "game/config/XMarketSlotVo.h"
#include "game/config/XMaterialVo.h"
#include "game/config/XMaterialVoCfgMgr.h"
#include "game/room/XGameManager.h"
#include "game/room/furniture/XFurniture.h"
#include "game/sdk/desktop/XDesktopOverlay.h"
#include "game/ui/XUIDefine.h"
#include "game/ui/bookrd/XBookRDPanelCtrl.h"
#include "game/ui/furniture/XFurniturePanelCtrl.h"
#include "game/ui/furniture/XFurniturePanelItem.h"
#include "game/ui/main/XGameUI.h"
#include "game/ui/main/XGameUICtrl.h"
#include "game/ui/renovate/XRoomRenovateUI.h"
#include "game/ui/renovate/XRoomRenovateUICtrl.h"
#include "game/ui/teaching/XMarketPops.h"
#include "game/ui/teaching/XTeachingPanelCtrl.h"
#include "game/ui/video/XRewardedVideoPanelCtrl.h"
#include "game/ui/widget/XToggleTab.h"
#include "game/ui/work/XWorkPanelCtrl.h"
#include "game/userdata/XBookRDType.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XMainUD.h"
#include "game/userdata/XTaskDataMgr.h"
#include "game/userdata/XTaskPo.h"
#include "game/userdata/rule/XRuleBase.h"
#include "game/userdata/time/XTimeMgr.h"

namespace {
// A video button pressed with no video to show only brings the "no video" dialog, and the bot
// would ask again at its next look: it asks only when the player could watch one.
bool VideoReady() { return XADSManager::AdsIsReady(XADSManager::RewardedvideoAdsID); }

constexpr float GIVE_UP = 30.0f; // a goal that has not ended by then is dropped
constexpr int MAX_MISSES = 5;    // presses at a room piece that did not reach it
constexpr int MAX_SCROLLS = 12;  // wheel turns of a list before its piece is left for later
constexpr float WHEEL_STEP = 4.0f;
constexpr int OFFICE_SCENE = 1;

template <typename T> T* Ctrl(int32_t id) { return VLUIMananger::SP()->GetUICtrl<T>(id); }
template <typename T> T* Shown(int32_t id) {
    T* c = Ctrl<T>(id);
    return c && c->IsShow() && c->GetView() ? c : nullptr;
}
bool Usable(const eng::Button* b) { return b && b->GetGameObject()->IsActiveInHierarchy() && b->IsInteractable(); }
int SceneOf(int furnitureType) { return furnitureType >= 20000 ? OFFICE_SCENE : 0; }
bool FreeTeacher(const XTeacherPo& t) {
    return t.DevType() == static_cast<int32_t>(XTeacherRDType::Idle) && !t.IsWorkTask();
}
} // namespace

void XAutoGrow::Reset() {
    s_Goal = Goal::None;
    s_Playing = 0;
    s_GoalFor = 0;
    s_SinceRenovate = RENOVATE_INTERVAL;
    s_SinceResearch = 0;
    s_SinceWork = 0;
    s_SinceMarket = MARKET_INTERVAL;
    s_Target = 0;
    s_Step = 0;
    s_Misses = 0;
    s_Scrolls = 0;
    s_PanFor = -1;
    s_Skipped.clear();
    s_Stats = Stats{0, 0, 0, 0, 0, 0, 0};
}

void XAutoGrow::SkipTarget() {
    if (!s_Target) return;
    eng::Log::Debug("autoplay: piece {} left alone for now", s_Target);
    s_Skipped[s_Target] = SKIP_TARGET;
    s_Target = 0;
}

bool XAutoGrow::Press(eng::GameObject* element) { return XAutoPress::Press(element); }

bool XAutoGrow::PressWorld(eng::Vec3 world) {
    eng::Camera* cam = eng::Camera::Main();
    if (!cam) return false;
    eng::CameraView view = cam->View();
    const eng::Vec2 at = view.WorldToPointer({world.x, world.y});
    if (at.x < 0 || at.y < 0 || at.x >= view.screenW || at.y >= view.screenH) return false;
    // Nothing of the UI may be in front (a world hit comes after every UI hit).
    eng::PointerEventData probe;
    probe.position = at;
    std::vector<eng::RaycastResult> hits;
    eng::EventSystem::Get().RaycastAll(probe, hits);
    if (!hits.empty() && hits.front().gameObject && hits.front().gameObject->GetComponent<eng::Graphic>()) return false;
    eng::InputSimulator::Tap(at);
    return true;
}

int XAutoGrow::CheapestUpgradeType() {
    XGameManager* game = XGameManager::SP();
    if (!game || !XFurnitureVoCfgMgr::Exists()) return 0;
    int best = 0;
    int64_t bestGold = 0;
    bool bestDesk = false;
    for (const auto& [type, group] : XFurnitureVoCfgMgr::SP()->TypeGroups()) {
        if (s_Skipped.count(type)) continue;
        XFurniture* piece = game->GetFurniture(type);
        if (!piece || !piece->Vo()) continue;
        const XFurnitureVo* next =
            piece->Vo()->NextID() > 0 ? XFurnitureVoCfgMgr::SP()->GetConfig(piece->Vo()->NextID()) : nullptr;
        if (!next || XRuleBase::FurnitureOwn(next->ID()) || !XRuleBase::SufficientPrestige(next->Prestige()) ||
            !XRuleBase::SufficientGold(next->Gold()))
            continue;
        // New classroom desks first: each seats another paying monster.
        const bool desk = type / 100 == 101 && piece->Vo()->FactroyID() == 0;
        if (!best || (desk && !bestDesk) || (desk == bestDesk && next->Gold() < bestGold)) {
            best = type;
            bestGold = next->Gold();
            bestDesk = desk;
        }
    }
    return best;
}

bool XAutoGrow::ForeignScreen() {
    static const int32_t OURS[] = {XUIDefine::GameUI,         XUIDefine::AlertUI,           XUIDefine::RoomRenovateUI,
                                   XUIDefine::FurniturePanel, XUIDefine::TeachingPanel,     XUIDefine::WorkPanel,
                                   XUIDefine::BookRDPanel,    XUIDefine::RewardedVideoPanel};
    for (int32_t id : XUIDefine::RegisteredIDs()) {
        if (std::find(std::begin(OURS), std::end(OURS), id) != std::end(OURS)) continue;
        VLUIBaseCtrl* c = VLUIMananger::SP()->GetUICtrl(id);
        if (c && c->IsShow() && c->View() && c->View()->GetGameObject()->IsActiveInHierarchy()) {
            return true;
        }
    }
    return false;
}

bool XAutoGrow::RunningResearch() {
    XMainUD* main = XMainDataMgr::MainUD();
    if (!main) return false;
    for (const auto& [key, rd] : main->BookRD())
        if (rd && rd->RDType() == static_cast<int32_t>(XBookRDType::Dev)) return true;
    return false;
}

int XAutoGrow::ResearchDesk(bool finished) {
    XMainUD* main = XMainDataMgr::MainUD();
    XGameManager* game = XGameManager::SP();
    if (!main || !game) return 0;
    for (int type : {20101, 20102, 20103, 20104}) {
        XFurniture* desk = game->GetFurniture(type);
        if (!desk || !desk->Vo() || desk->Vo()->FactroyID() == 0) continue;
        auto rd = main->GetBookRDPo(type);
        if (finished ? rd && rd->RDType() == static_cast<int32_t>(XBookRDType::End) : !rd) return type;
    }
    return 0;
}

int32_t XAutoGrow::MaterialCount() {
    XMainUD* main = XMainDataMgr::MainUD();
    if (!main) return 0;
    int32_t count = 0;
    for (const auto& m : main->Materials()) {
        const auto* cfg = m ? XMaterialVoCfgMgr::SP()->GetConfig(m->MaterialID()) : nullptr;
        if (cfg && cfg->Type() == 0) count += m->Quantity();
    }
    return count;
}

bool XAutoGrow::Step(float elapsed) {
    auto* ui = VLUIMananger::Exists() ? VLUIMananger::SP() : nullptr;
    if (!ui || !XMainDataMgr::MainUD()) return false;
    s_Playing += elapsed;
    if (s_PanFor >= 0) s_PanFor += elapsed;
    for (auto it = s_Skipped.begin(); it != s_Skipped.end();)
        it = (it->second -= elapsed) <= 0 ? s_Skipped.erase(it) : std::next(it);
    if (s_Playing < GROW_START) return false;
    s_SinceRenovate += elapsed;
    s_SinceResearch += elapsed;
    s_SinceWork += elapsed;
    s_SinceMarket += elapsed;

    // A dialog on top (no video to show, say) is answered first: nothing else can be reached.
    if (eng::GameObject* layer = XDesktopOverlay::DialogLayer()) {
        for (eng::Transform* t : layer->GetTransform()->Children()) {
            eng::GameObject* dialog = t->GetGameObject();
            if (!dialog->IsActiveInHierarchy()) continue;
            eng::GameObject* close = eng::UITree::FindDeep(dialog, "CloseBtn");
            if (!Press(close)) Press(eng::UITree::FindDeep(dialog, "OkBtn"));
            return true;
        }
    }
    // A video offered for a purchase pays: take it.
    if (auto* video = Shown<XRewardedVideoPanelCtrl>(XUIDefine::RewardedVideoPanel)) {
        // Only a video that is there to watch: asking for one that is not answers with a dialog
        // and leaves the offer standing, which would keep the bot asking for good.
        if (VideoReady()) {
            if (Press(video->GetView()->ConfirmBtn()->GetGameObject())) ++s_Stats.videos;
        } else {
            Press(video->GetView()->CancelBtn()->GetGameObject());
        }
        return true;
    }
    if (Shown<XFurniturePanelCtrl>(XUIDefine::FurniturePanel)) return StepFurniturePanel();
    // Another screen in front (an away summary, a level-up): the bot's last resort closes it first.
    if (ForeignScreen()) return false;

    if (s_Goal != Goal::None) {
        s_GoalFor += elapsed;
        if (s_GoalFor > GIVE_UP) {
            eng::Log::Debug("autoplay: goal {} given up at step {}", static_cast<int>(s_Goal), s_Step);
            // Leave as a player would: close what is open, back to the room.
            for (int32_t id : {XUIDefine::BookRDPanel, XUIDefine::WorkPanel, XUIDefine::TeachingPanel})
                if (auto* c = ui->GetUICtrl(id); c && c->IsShow() && c->View())
                    Press(eng::UITree::FindDeep(c->View()->GetGameObject(), "CloseBtn"));
            if (auto* r = Shown<XRoomRenovateUICtrl>(XUIDefine::RoomRenovateUI))
                Press(r->GetView()->BackBtn()->GetGameObject());
            s_Goal = Goal::None;
            return true;
        }
        switch (s_Goal) {
        case Goal::Renovate:
            return StepRenovation();
        case Goal::Research:
            return StepResearch();
        case Goal::Work:
            return StepWork();
        case Goal::Market:
            return StepMarket();
        case Goal::None:
            break;
        }
    }
    return StartGoal();
}

bool XAutoGrow::StartGoal() {
    XGameManager* game = XGameManager::SP();
    if (!game || game->FsmStateID() != 0) return false;
    auto begin = [](Goal g) {
        eng::Log::Debug("autoplay: goal {}", static_cast<int>(g));
        s_Goal = g;
        s_GoalFor = 0;
        s_Step = 0;
        s_Target = 0;
        s_Misses = 0;
        s_Scrolls = 0;
        return true;
    };
    XMainUD* main = XMainDataMgr::MainUD();
    if (s_SinceRenovate >= RENOVATE_INTERVAL) {
        s_SinceRenovate = 0;
        if (CheapestUpgradeType()) return begin(Goal::Renovate);
    }
    if (s_SinceWork >= WORK_INTERVAL) {
        s_SinceWork = 0;
        if (XTaskPo* tasks = XTaskDataMgr::TaskPo()) {
            bool worth = false;
            bool freeTeacher = false;
            for (const auto& [key, t] : main->Teachers()) freeTeacher = freeTeacher || (t && FreeTeacher(*t));
            for (const auto& w : tasks->TaskWorks())
                worth = worth || (w && (w->TaskState() > 1 || (w->TaskState() == 1 && !w->IsSpeed() && VideoReady()) ||
                                        (w->TaskState() == 0 && freeTeacher &&
                                         tasks->TaskWorkCount() < XWorkNormalBoxCtrl::DAILY_LIMIT)));
            if (worth) return begin(Goal::Work);
        }
    }
    if (s_SinceResearch >= RESEARCH_INTERVAL) {
        s_SinceResearch = 0;
        bool freeTeacher = false;
        for (const auto& [key, t] : main->Teachers()) freeTeacher = freeTeacher || (t && FreeTeacher(*t));
        if (ResearchDesk(true) || RunningResearch()) return begin(Goal::Research);
        if (ResearchDesk(false) && freeTeacher) {
            // Stock for the next research too, while the market has something affordable.
            if (MaterialCount() < 4 && s_SinceMarket >= MARKET_INTERVAL) {
                s_SinceMarket = 0;
                return begin(Goal::Market);
            }
            if (MaterialCount() >= 2) return begin(Goal::Research);
        }
    }
    return false;
}

bool XAutoGrow::StepRenovation() {
    XGameManager* game = XGameManager::SP();
    auto* hud = Ctrl<XGameUICtrl>(XUIDefine::GameUI);
    if (!game || !hud || !hud->GetView()) return false;
    XGameUI* v = hud->GetView();
    if (game->FsmStateID() == 0) {
        if (s_Step == 0) {
            s_Step = 1;
            return Press(v->RenovationBtn()->GetGameObject());
        }
        s_Goal = Goal::None; // back in the room: done
        if (hud->Scene() != 0) Press(v->PrevSceneBtn()->GetGameObject());
        return true;
    }
    auto* renovate = Shown<XRoomRenovateUICtrl>(XUIDefine::RoomRenovateUI);
    if (!renovate) return true;
    if (s_Step < 3) s_Target = CheapestUpgradeType();
    if (!s_Target || s_Step >= 3) {
        s_Step = 3;
        return Press(renovate->GetView()->BackBtn()->GetGameObject());
    }
    const int scene = SceneOf(s_Target);
    if (hud->Scene() != scene)
        return Press(scene > hud->Scene() ? v->NextSceneBtn()->GetGameObject() : v->PrevSceneBtn()->GetGameObject());
    // The view is still sliding there: the piece is not under its place on the screen yet.
    if (Panning()) return true;
    XFurniture* piece = game->GetFurniture(s_Target);
    if (!piece) return true;
    s_Step = 2;
    if (!PressWorld(piece->Position()) && ++s_Misses >= MAX_MISSES) {
        // Covered or off screen for good: another piece, and this one later.
        SkipTarget();
        s_Step = 3;
    }
    return true;
}

bool XAutoGrow::StepFurniturePanel() {
    auto* panel = Shown<XFurniturePanelCtrl>(XUIDefine::FurniturePanel);
    if (!panel) return false;
    // Another piece's panel (the press met something else): close it, and leave that target for
    // now rather than pressing at it again and again.
    const bool meant = s_Goal != Goal::Renovate || !s_Target || panel->FurnitureType() == s_Target;
    // The piece the visit came for is the slot's next upgrade. The cheapest row on sale is not:
    // a slot's first piece, replaced early, is on sale again for nothing, and buying it back would
    // undo the upgrade (pressing at it, out of the list's view, also gave the slot up for minutes).
    int32_t wanted = 0;
    if (s_Goal == Goal::Renovate && s_Target) {
        XFurniture* piece = XGameManager::Exists() ? XGameManager::SP()->GetFurniture(s_Target) : nullptr;
        if (piece && piece->Vo()) wanted = piece->Vo()->NextID();
    }
    XFurniturePanelItem* pick = nullptr;
    for (XFurniturePanelItem* item : meant ? panel->ActiveItems() : std::vector<XFurniturePanelItem*>{}) {
        if (!item->Vo() || !Usable(item->BuyBtn())) continue;
        if (wanted > 0 && item->Vo()->ID() != wanted) continue;
        const auto s = item->BtnState();
        if (s != XFurniturePanelItemButtonEnum::Buy && s != XFurniturePanelItemButtonEnum::Video) continue;
        if (!pick || item->Vo()->Gold() < pick->Vo()->Gold()) pick = item;
    }
    if (pick && Press(pick->BuyBtn()->GetGameObject())) {
        if (pick->BtnState() == XFurniturePanelItemButtonEnum::Buy) ++s_Stats.furnitureBought;
        s_Step = 3; // one purchase per visit
        return true;
    }
    // The piece to buy lies outside the list's view (a slot with many variants): the wheel rolls
    // the list towards it, as a player would, rather than giving the piece up for minutes.
    if (pick && s_Scrolls < MAX_SCROLLS) {
        ++s_Scrolls;
        eng::GameObject* list = panel->GetView()->ScrollView().scroll->GetGameObject();
        const eng::Vec2 centre = eng::UITree::ScreenPoint(list);
        const eng::Vec2 item = eng::UITree::ScreenPoint(pick->BuyBtn()->GetGameObject());
        eng::InputSimulator::Scroll(centre, {0.0f, item.y > centre.y ? -WHEEL_STEP : WHEEL_STEP});
        return true;
    }
    if (s_Goal == Goal::Renovate) SkipTarget();
    s_Step = 3;
    Press(panel->GetView()->CloseBtn()->GetGameObject());
    return true;
}

bool XAutoGrow::StepResearch() {
    auto* hud = Ctrl<XGameUICtrl>(XUIDefine::GameUI);
    if (!hud || !hud->GetView()) return false;
    XGameUI* hv = hud->GetView();
    auto* panel = Shown<XBookRDPanelCtrl>(XUIDefine::BookRDPanel);
    if (!panel) {
        if (s_Step >= 2) {
            // Done at the desk: back to the classroom.
            if (hud->Scene() != 0) return Press(hv->PrevSceneBtn()->GetGameObject());
            s_Goal = Goal::None;
            return false;
        }
        if (hud->Scene() != OFFICE_SCENE) return Press(hv->NextSceneBtn()->GetGameObject());
        int desk = ResearchDesk(true);
        if (!desk && XMainDataMgr::MainUD())
            for (const auto& [key, rd] : XMainDataMgr::MainUD()->BookRD())
                if (rd && rd->RDType() == static_cast<int32_t>(XBookRDType::Dev)) desk = std::stoi(key);
        if (!desk) desk = ResearchDesk(false);
        XFurniture* piece = desk ? XGameManager::SP()->GetFurniture(desk) : nullptr;
        if (!piece) {
            s_Step = 2;
            return true;
        }
        if (Panning()) return true; // the desk is not under its place on the screen yet
        s_Step = 1;
        PressWorld(piece->Position());
        return true;
    }
    XBookRDPanel* v = panel->GetView();
    s_Step = 1;
    auto close = [&] {
        s_Step = 2;
        return Press(v->CloseBtn()->GetGameObject());
    };
    if (v->TeacbookMergePop()->IsOpen()) return Press(v->TeacbookMergePop()->CloseBtn()->GetGameObject()) || true;
    if (v->MarketRefreshPop()->IsOpen()) {
        if (Press(v->MarketRefreshPop()->ConfirmBtn()->GetGameObject())) ++s_Stats.videos;
        return true;
    }
    const auto& rd = panel->BookRDPo();
    if (rd && rd->RDType() == static_cast<int32_t>(XBookRDType::End)) {
        if (Press(v->RDResultBtn().Go())) ++s_Stats.researchTaken;
        return true;
    }
    if (rd) {
        // Running: a video that finishes it pays; else the gold speed-up while gold allows.
        if (VideoReady() && Usable(v->VideoSpeedUpBtn().button) && Press(v->VideoSpeedUpBtn().Go())) {
            ++s_Stats.videos;
            return true;
        }
        if (Usable(v->GoldSpeedUpBtn().button) && Press(v->GoldSpeedUpBtn().Go())) return true;
        return close();
    }
    // Fill the boxes in the order material, material, teacher, then develop.
    for (int i : {1, 2, 0}) {
        XTeachingRDSelectBox* box = v->SelectBoxs()[static_cast<size_t>(i)];
        if (box->HasImg()) continue;
        if (panel->CurSelectBox() != box) return Press(box->GetGameObject());
        // A cell the finger cannot reach (cut off at the list's edge) is passed over, as a player
        // would pick one in view: pressing it again at every look stalled the visit until its time
        // ran out, with no taps in the room meanwhile.
        if (i == 0) {
            for (XBookRDTeacherItem* cell : panel->Teachers().Cells())
                if (cell->Vo() && cell->GetGameObject()->IsActiveSelf() && cell->Vo()->Activity() == 0 &&
                    !cell->Vo()->IsSelected() && Press(cell->GetGameObject()))
                    return true;
        } else {
            for (XBookRDMaterialItem* cell : panel->Materials().Cells())
                if (cell->Vo() && cell->GetGameObject()->IsActiveSelf() && cell->Vo()->Num > 0 &&
                    Press(cell->GetGameObject()))
                    return true;
        }
        return close(); // nothing in view to put in this box
    }
    if (Usable(v->DevelopBtn().button) && Press(v->DevelopBtn().Go())) {
        if (panel->IsSufficientGold()) ++s_Stats.researchStarted;
        return true;
    }
    // Started by the video path: the record is there now.
    if (XMainDataMgr::MainUD()->HasBookRD(panel->OfficeDeskType()) && !rd) ++s_Stats.researchStarted;
    return close();
}

bool XAutoGrow::StepWork() {
    auto* hud = Ctrl<XGameUICtrl>(XUIDefine::GameUI);
    if (!hud || !hud->GetView()) return false;
    XGameUI* hv = hud->GetView();
    auto* panel = Shown<XWorkPanelCtrl>(XUIDefine::WorkPanel);
    if (!panel) {
        if (s_Step >= 2) {
            s_Goal = Goal::None;
            if (hv->FeaturesPanel()->IsActiveSelf()) return Press(hv->FeaturesBtn()->GetGameObject());
            return false;
        }
        s_Step = 1;
        if (!hv->FeaturesPanel()->IsActiveSelf()) return Press(hv->FeaturesBtn()->GetGameObject());
        return Press(hv->ExpatriateBtn()->GetGameObject());
    }
    XWorkNormalBoxCtrl* box = panel->Normal();
    XWorkNormalTaskContent* c = box->View()->TaskContent();
    auto close = [&] {
        s_Step = 2;
        return Press(panel->GetView()->CloseBtn()->GetGameObject());
    };
    XWorkTaskItem* cur = box->CurWorkTaskItem();
    auto state = [](XWorkTaskItem* row) { return row->Vo()->TaskWorkPo->TaskState(); };
    // Finished first: collect.
    for (XWorkTaskItem* row : box->TaskItems()) {
        if (state(row) <= 1) continue;
        if (cur != row) return Press(row->GetGameObject());
        if (Press(c->ReceiveBtn().Go())) ++s_Stats.workCollected;
        return true;
    }
    // Working and not sped up yet: the video pays. With no video to watch the running task is
    // left alone: selecting it would only lead back to it from the open task at the next look.
    for (XWorkTaskItem* row : VideoReady() ? box->TaskItems() : std::vector<XWorkTaskItem*>{}) {
        if (state(row) != 1 || row->Vo()->TaskWorkPo->IsSpeed()) continue;
        if (cur != row) return Press(row->GetGameObject());
        if (Usable(c->SpeedUpBtn().button) && Press(c->SpeedUpBtn().Go())) {
            ++s_Stats.videos;
            return true;
        }
        break;
    }
    XTaskPo* tasks = XTaskDataMgr::TaskPo();
    if (!tasks || tasks->TaskWorkCount() >= XWorkNormalBoxCtrl::DAILY_LIMIT) return close();
    for (XWorkTaskItem* row : box->TaskItems()) {
        if (state(row) != 0) continue;
        // A row out of the list's view cannot be pressed: the next open one, else leave.
        if (cur != row) {
            if (Press(row->GetGameObject())) return true;
            continue;
        }
        if (box->SelectedTeachers().empty()) {
            // A teacher already out on another task is refused by the panel: only a free one,
            // and the next one when a cell cannot be reached.
            for (XBookRDTeacherItem* cell : box->TeacherCells())
                if (cell->Vo() && cell->GetGameObject()->IsActiveSelf() && cell->Vo()->Activity() == 0 &&
                    !cell->Vo()->IsSelected() && cell->Vo()->TeacherPo && !cell->Vo()->TeacherPo->IsWorkTask() &&
                    Press(cell->GetGameObject()))
                    return true;
            return close(); // nobody free
        }
        if (Usable(c->StartBtn().button) && Press(c->StartBtn().Go())) ++s_Stats.workStarted;
        return true;
    }
    return close();
}

bool XAutoGrow::StepMarket() {
    auto* hud = Ctrl<XGameUICtrl>(XUIDefine::GameUI);
    if (!hud || !hud->GetView()) return false;
    auto* panel = Shown<XTeachingPanelCtrl>(XUIDefine::TeachingPanel);
    if (!panel) {
        if (s_Step >= 2) {
            s_Goal = Goal::None;
            return false;
        }
        s_Step = 1;
        return Press(hud->GetView()->StoreBtn()->GetGameObject());
    }
    XTeachingMarketBox* box = panel->Market()->View();
    auto close = [&] {
        s_Step = 2;
        return Press(panel->GetView()->CloseBtn()->GetGameObject());
    };
    if (!box || !box->GetGameObject()->IsActiveInHierarchy())
        return Press(panel->GetView()->Tabs()[0]->GetGameObject());
    if (box->MarketBuyPop()->IsOpen()) {
        if (Usable(box->MarketBuyPop()->ConfirmBtn()) && Press(box->MarketBuyPop()->ConfirmBtn()->GetGameObject())) {
            ++s_Stats.marketBought;
            s_Step = 2;
            return true;
        }
        Press(box->MarketBuyPop()->CancelBtn()->GetGameObject());
        return close();
    }
    if (s_Step >= 2) return close();
    XMainUD* main = XMainDataMgr::MainUD();
    for (XTeachingPanelMarketItem* item : box->Items()) {
        const auto& vo = item->Vo();
        if (!vo || vo->Type != XTeachingPanelMarketItemEnum::Busyness || !vo->MaterialVo || vo->MaterialVo->Type() != 0)
            continue;
        if (vo->MarketSlotVo && vo->MarketSlotVo->Type() == 0 && main->Gold() <= vo->Money) continue;
        return Press(item->GetGameObject());
    }
    return close();
}
