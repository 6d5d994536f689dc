/*
 * Builds the room of a loaded scene from the saved records, answers the game events that change
 * it, and takes it apart again. Start is the hub: it makes the helpers through Init if needed,
 * drops the previous scene on a reload, places furniture, monsters and teachers, queues pop-ups
 * and sets the room machine going. From then on the handlers registered by Listen carry the
 * changes. Furniture and teachers sit in two maps, and an office desk has the same number in both.
 */
#include "game/room/XGameManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "framework/audio/VLAudioManager.h"
#include "framework/event/VLEventManager.h"
#include "framework/ui/VLUIEvent.h"
#include "game/config/XBuffVoCfgMgr.h"
#include "game/config/XFurnitureVo.h"
#include "game/config/XFurnitureVoCfgMgr.h"
#include "game/config/XMonsterVoCfgMgr.h"
#include "game/config/XSkillVoCfgMgr.h"
#include "game/config/XTeacherVoCfgMgr.h"
#include "game/event/XEventManager.h"
#include "game/room/XFSM.h"
#include "game/room/XGameBehaviour.h"
#include "game/room/furniture/XClassroomDeskMgr.h"
#include "game/room/furniture/XFurniture.h"
#include "game/room/furniture/XFurnitureFactroy.h"
#include "game/room/furniture/XOfficeDesk.h"
#include "game/room/furniture/XTeacher.h"
#include "game/room/furniture/XTeacherFactroy.h"
#include "game/room/gold/XSpawnGold.h"
#include "game/room/gold/XSpawnItemFly.h"
#include "game/room/monster/XMonsterFactroy.h"
#include "game/room/monster/XRoomCharacterMgr.h"
#include "game/room/pop/XGamePopLogic.h"
#include "game/room/pop/XGamePopOfflineIncome.h"
#include "game/room/pop/XGamePopRoomStart.h"
#include "game/room/pop/XGamePopTeacherLottery.h"
#include "game/room/pop/XGamePopToken.h"
#include "game/room/spawn/XSpawnMonster.h"
#include "game/room/state/XRoomNormalState.h"
#include "game/room/state/XRoomRenovateState.h"
#include "game/ui/XUIDefine.h"
#include "game/userdata/XBookRDType.h"
#include "game/userdata/XMainDataMgr.h"
#include "game/userdata/XMainPo.h"
#include "game/userdata/XRoomDataMgr.h"
#include "game/userdata/XRoomPo.h"
#include "game/userdata/XRoomUD.h"
#include "game/userdata/rule/XOfflineSummary.h"

namespace {
// Drops the event when there is no event manager, so callers need no check of their own.
void SendUI(const char* tag, int32_t id) {
    if (VLEventManager::Exists()) VLEventManager::SP()->ExecuteEvent(tag, VLArgs::Of(id));
}
} // namespace

XGameManager::XGameManager() {
    // The room's pieces, teachers, monsters and their buffs and skills keep pointers to rows of
    // these tables until they are destroyed. Made first, the tables end after the manager when the singletons are ended
    // in reverse creation order (the launch creates the manager before the tables load).
    XFurnitureVoCfgMgr::SP();
    XTeacherVoCfgMgr::SP();
    XMonsterVoCfgMgr::SP();
    XSkillVoCfgMgr::SP();
    XBuffVoCfgMgr::SP();
}

// Unregistering comes first so that no event can run a handler while the members are going away.
// The null checks cover a manager on which Init was never called.
XGameManager::~XGameManager() {
    Listen(false);
    if (m_GamePopLogic) m_GamePopLogic->Stop();
    if (m_Fsm) m_Fsm->Destroy();
    // Objects that call back into the manager go while every member still exists: monsters
    // before their desks, spawners before the desk manager they free desks in.
    if (m_RoomCharacterMgr) m_RoomCharacterMgr->Clear();
    m_SpawnMonster.reset();
    m_SpawnGold.reset();
    m_SpawnItemFly.reset();
    m_RoomCharacterMgr.reset();
    // Destroy is called by hand because clearing the map gives up just one reference, and
    // CreateFurniture hands out shared pointers that others may still hold. Destroy must not erase
    // entries from this map: removing the current one would invalidate the loop's iterator. The
    // same goes for the teachers below.
    for (auto& [type, piece] : m_Furnitures) piece->Destroy();
    m_Furnitures.clear();
    for (auto& [type, teacher] : m_BooKRDTeachers) teacher->Destroy();
    m_BooKRDTeachers.clear();
    m_ClassroomDeskMgr.reset();
}

// The flag is not reset anywhere, so a second call, such as the one in Start after the launch
// flow's, keeps the existing objects. The change of scene is DropScene's work.
void XGameManager::Init() {
    if (m_IsInit) return;
    m_IsInit = true;
    m_ClassroomDeskMgr = std::make_shared<XClassroomDeskMgr>();
    m_RoomCharacterMgr = std::make_shared<XRoomCharacterMgr>();
    m_SpawnMonster = std::make_shared<XSpawnMonster>();
    m_SpawnGold = std::make_shared<XSpawnGold>();
    m_SpawnItemFly = std::make_shared<XSpawnItemFly>();
    m_GamePopLogic = std::make_shared<XGamePopLogic>();
    CreateRoomFsm();
    // The anti-cheat package's speed-hack detector has no stand-in in this engine.
}

// The machine gets no owner object, so GetFSMData gives its states null. Start calls Active once
// the room is filled; until the machine is active the two renovation handlers ignore their events.
void XGameManager::CreateRoomFsm() {
    m_Fsm = std::make_unique<XFSM>(XRoomNormalState::XStateID);
    m_Fsm->RegisterState<XRoomNormalState>();
    m_Fsm->RegisterState<XRoomRenovateState>();
    m_Fsm->SetFsmData(nullptr);
}

// Runs before Start stores the new behaviour, so m_Game still refers to the old scene here. The
// character manager and the spawners survive as objects, while the desk manager, the pop-up queue
// and the machine are made anew: raw pointers to those three taken before a reload must be fetched
// again.
void XGameManager::DropScene() {
    // The previous room scene's objects are gone; what referred to them goes too. Monsters go
    // before their desks, and queued desks are freed before the desk manager is replaced.
    if (m_RoomCharacterMgr) m_RoomCharacterMgr->Clear();
    if (m_SpawnMonster) {
        m_SpawnMonster->Clear();
        m_SpawnMonster->Pause();
    }
    if (m_SpawnGold) m_SpawnGold->Clear();
    for (auto& [type, piece] : m_Furnitures) piece->Destroy();
    m_Furnitures.clear();
    for (auto& [type, teacher] : m_BooKRDTeachers) teacher->Destroy();
    m_BooKRDTeachers.clear();
    m_ClassroomDeskMgr = std::make_shared<XClassroomDeskMgr>();
    if (m_GamePopLogic) m_GamePopLogic->Stop();
    m_GamePopLogic = std::make_shared<XGamePopLogic>();
    if (m_Fsm) m_Fsm->Destroy();
    CreateRoomFsm();
    // The routine that would lower this flag may have ended with its scene, and a flag left true
    // makes RefreshPathGraph turn away later requests.
    m_IsDelayRefreshPathGraph = false;
}

void XGameManager::Listen(bool on) {
    // An unchanged state returns early, which keeps a second Start from registering the handlers
    // twice. While the event manager is not up, m_Listening keeps its value, so a later call can
    // still register.
    if (on == m_Listening || !XEventManager::IsInitialised()) return;
    using H = XEventManager::XEventHandler;
    const std::pair<H, XEvent> handlers[] = {
        {H(this, &XGameManager::OnEnterRenovate), XEvent::Room_EnterRenovate},
        {H(this, &XGameManager::OnExiteRenovate), XEvent::Room_ExiteRenovate},
        {H(this, &XGameManager::OnMonsterSitDesk), XEvent::CB_MonsterSitDesk},
        {H(this, &XGameManager::OnMonsterLiveDesk), XEvent::CB_MonsterLiveDesk},
        {H(this, &XGameManager::OnTeacherSitDesk), XEvent::CB_TeacherSitDesk},
        // Registered after the command, so the saved record already names the new piece.
        {H(this, &XGameManager::OnFurnitureChange), XEvent::UD_FurnitureChange},
        {H(this, &XGameManager::OnBookRDComplete), XEvent::CB_BookRDComplete},
        {H(this, &XGameManager::OnEducation), XEvent::CB_Education},
    };
    // Both directions walk the same table, so a handler added there is also removed when the
    // manager ends.
    for (const auto& [h, e] : handlers) {
        if (on)
            XEventManager::AddEvent(h, e);
        else
            XEventManager::RemoveEvent(h, e);
    }
    m_Listening = on;
}

void XGameManager::Start(XGameBehaviour* game) {
    Init();
    if (m_Started) DropScene();
    m_Started = true;
    // Must be set before the furniture loop, because CreateFurniture throws while m_Game is empty.
    m_Game = game;
    SendUI(VLUIEvent::UIShow, XUIDefine::GameUI);
    Listen(true);

    XRoomUD* room = XRoomDataMgr::RoomUD();
    if (room) {
        // The record's slot is used for the log alone. The piece is filed under its row's Type(),
        // so if two records led to the same type, the later one would replace the earlier.
        for (const auto& [slot, po] : room->Furnitures()) {
            if (!po) continue;
            const XFurnitureVo* vo = XFurnitureVoCfgMgr::SP()->GetConfig(po->FurnitureID());
            if (!vo) {
                eng::ErrorLog("room record: slot {} names furniture {} which the table lacks", slot, po->FurnitureID());
                continue;
            }
            CreateFurniture(*vo);
            m_SpawnGold->Spawn(vo->Type(), po->Gold());
        }
        // Monsters follow the furniture so that the desks placed above are there to seat them.
        for (const auto& po : room->Monsters()) {
            if (!po) continue;
            try {
                XMonsterFactroy::CreateSitMonster(po->MonsterID(), po->ClassroomDeskType());
            } catch (const std::exception& e) {
                // One bad seat must not keep the rest of the room from starting.
                eng::ErrorLog("room record: monster {} at desk {}: {}", po->MonsterID(), po->ClassroomDeskType(),
                              e.what());
            }
        }
    } else {
        eng::ErrorLog("room: no room record; the room stays empty");
    }
    eng::Log::Info("room: {} furniture pieces placed from the saved room", m_Furnitures.size());

    if (XMainUD* main = XMainDataMgr::MainUD()) {
        for (const auto& [key, rd] : main->BookRD()) {
            // An entry without items is skipped here because front() below is undefined on an
            // empty list.
            if (!rd || rd->RDItems().empty()) continue;
            int desk = 0;
            // The map key is text: "12" becomes desk 12. stoi throws invalid_argument for a key
            // without a leading number and out_of_range for one too large for int; either way just
            // this entry is skipped.
            try {
                desk = std::stoi(key);
            } catch (const std::exception&) {
                eng::ErrorLog("main record: book research key '{}' is not an office desk type", key);
                continue;
            }
            XTeacherFactroy::Create(rd->RDItems().front(), desk, static_cast<XBookRDType>(rd->RDType()));
        }
        if (!main->Lottery().empty()) m_GamePopLogic->Push(std::make_shared<XGamePopTeacherLottery>());
    }
    if (XRoomDataMgr::Exists()) {
        auto& tokens = XRoomDataMgr::SP()->MonsterTokens();
        // The offline result also tells what the settlement did, so news alone brings it up.
        const bool news = XOfflineSummary::HasPendingNews();
        if (!tokens.empty() || news) {
            // Copied before the clear because tokens refers to the live list that
            // OnMonsterLiveDesk draws from. With three tokens the panel data holds three and the
            // live list none, so a leaving monster does not show them again. With news alone the
            // copy is empty and the pop-up is queued all the same.
            auto copy = std::make_shared<std::vector<std::shared_ptr<XTokenPo>>>(tokens);
            tokens.clear();
            XEventManager::SendEvent(XEvent::OfflineIncomePanelData, VLArgs::Of(copy));
            m_GamePopLogic->Push(std::make_shared<XGamePopOfflineIncome>());
        } else {
            XOfflineSummary::Reset();
        }
    }
    // Pushed after the optional lottery and offline pop-ups. The queue is started last, when it is
    // filled and the room machine is already active.
    m_GamePopLogic->Push(std::make_shared<XGamePopRoomStart>());
    m_Fsm->Active();
    m_GamePopLogic->Start();
}

std::shared_ptr<XFurniture> XGameManager::CreateFurniture(const XFurnitureVo& vo) {
    if (!m_Game) throw std::logic_error("XGameManager::CreateFurniture before the room started");
    if (!XFurnitureFactroy::IsInitialised()) XFurnitureFactroy::Init();
    // The factory runs before the map is touched, so if it throws, the old piece stays in place.
    std::shared_ptr<XFurniture> piece = XFurnitureFactroy::CreateFurniture(vo);
    // For a type not placed yet, operator[] makes an empty slot and old ends up null. Otherwise
    // old takes the previous piece and the slot the new one, so GetFurniture already answers with
    // the new piece while the old one's Destroy runs.
    std::shared_ptr<XFurniture>& slot = m_Furnitures[vo.Type()];
    std::shared_ptr<XFurniture> old = std::move(slot);
    slot = piece;
    // The new piece has taken over desk, monster and teacher before the old one goes.
    if (old) old->Destroy();
    return piece;
}

XFurniture* XGameManager::GetFurniture(int type) const {
    auto it = m_Furnitures.find(type);
    return it == m_Furnitures.end() ? nullptr : it->second.get();
}

// emplace alone would keep the present teacher and silently discard the new one, hence the throw.
// The desk has to be freed through RemoveTeacher first.
void XGameManager::AddTeacher(int officeDeskType, std::shared_ptr<XTeacher> teacher) {
    if (m_BooKRDTeachers.count(officeDeskType))
        throw std::logic_error("XGameManager::AddTeacher: office desk " + std::to_string(officeDeskType) +
                               " already has a teacher");
    m_BooKRDTeachers.emplace(officeDeskType, std::move(teacher));
}

// Gives up the map's reference and nothing more: calling the teacher's Destroy is the caller's
// part, as in OnBookRDComplete. A desk without a teacher is no error.
void XGameManager::RemoveTeacher(int officeDeskType) { m_BooKRDTeachers.erase(officeDeskType); }

// The temporary shared pointer is gone on return, so the result is good only as long as the map or
// another holder keeps the teacher. Code that may cause its removal should hold GetTeacherShared's
// result.
XTeacher* XGameManager::GetTeacher(int officeDeskType) const { return GetTeacherShared(officeDeskType).get(); }

std::shared_ptr<XTeacher> XGameManager::GetTeacherShared(int officeDeskType) const {
    auto it = m_BooKRDTeachers.find(officeDeskType);
    return it == m_BooKRDTeachers.end() ? nullptr : it->second;
}

XClassroomDesk* XGameManager::GetClassroomDesk(int classroomDeskType) const {
    return m_ClassroomDeskMgr ? m_ClassroomDeskMgr->GetClassroomDesk(classroomDeskType) : nullptr;
}

// Null both for an empty slot and for a piece that is not an office desk.
XOfficeDesk* XGameManager::GetOfficeDesk(int officeDeskType) const {
    return dynamic_cast<XOfficeDesk*>(GetFurniture(officeDeskType));
}

int XGameManager::FsmStateID() const { return m_Fsm ? m_Fsm->CurStateID() : -1; }

// Without a live behaviour the result is a default vector, which the caller cannot tell from a
// real door position.
eng::Vec3 XGameManager::ClassroomDoorPosition() const {
    XGameBehaviour* game = m_Game.Get();
    return game ? game->ClassroomDoorPoint() : eng::Vec3{};
}

void XGameManager::RefreshPathGraph() {
    XGameBehaviour* game = m_Game.Get();
    // Five requests in one frame start one routine: the first raises the flag and the other four
    // return here.
    if (m_IsDelayRefreshPathGraph || !game) return;
    m_IsDelayRefreshPathGraph = true;
    // The manager is passed as a parameter, not captured: the lambda is a temporary that is gone
    // when the routine resumes, while parameters are copied into the coroutine's frame. The
    // behaviour is looked up again after the wait because its scene may have ended meanwhile.
    game->StartRoomRoutine([](XGameManager* self) -> eng::Routine {
        co_await eng::WaitFrame{};
        if (XGameBehaviour* g = self->m_Game.Get()) g->RefreshPathGraph();
        self->m_IsDelayRefreshPathGraph = false;
    }(this));
}

void XGameManager::OnEnterRenovate(const VLArgs&) {
    if (m_Fsm && m_Fsm->IsActive()) m_Fsm->ChangeState(XRoomRenovateState::XStateID);
}

void XGameManager::OnExiteRenovate(const VLArgs&) {
    if (m_Fsm && m_Fsm->IsActive()) m_Fsm->ChangeState(XRoomNormalState::XStateID);
}

void XGameManager::OnMonsterSitDesk(const VLArgs& args) {
    if (m_ClassroomDeskMgr) m_ClassroomDeskMgr->ChangeClassroomDeskState(args.GetInt(0), XFurnitureDeskState::Sit);
}

// Argument 0 is the desk and argument 1 the gold left on it. The desk is marked free and its
// monster forgotten before the spawner is asked for the next one.
void XGameManager::OnMonsterLiveDesk(const VLArgs& args) {
    const int desk = args.GetInt(0);
    if (m_ClassroomDeskMgr) m_ClassroomDeskMgr->ChangeClassroomDeskState(desk, XFurnitureDeskState::Null);
    if (m_RoomCharacterMgr) m_RoomCharacterMgr->SetDeskMonster(desk, nullptr);
    if (m_SpawnGold) m_SpawnGold->Spawn(desk, args.GetLong(1));
    if (m_SpawnMonster) m_SpawnMonster->Spawn();
    if (XRoomDataMgr::Exists()) {
        auto& tokens = XRoomDataMgr::SP()->MonsterTokens();
        if (!tokens.empty()) {
            // One token is shown per leaving monster: from A, B this takes A and leaves B. The
            // shared pointer is copied first because erase destroys the list's own element.
            std::shared_ptr<XTokenPo> first = tokens.front();
            tokens.erase(tokens.begin());
            XEventManager::SendEvent(XEvent::TokenPopPanelData, VLArgs::Of(first));
            if (m_GamePopLogic) m_GamePopLogic->Push(std::make_shared<XGamePopToken>());
        }
    }
}

// The arguments come in the order Start uses for saved research: item, desk, research type.
void XGameManager::OnTeacherSitDesk(const VLArgs& args) {
    XTeacherFactroy::Create(args.GetInt(0), args.GetInt(1), args.GetEnum<XBookRDType>(2));
}

void XGameManager::OnFurnitureChange(const VLArgs& args) {
    const XFurnitureVo* vo = XFurnitureVoCfgMgr::SP()->GetConfig(args.GetInt(0));
    // Only a change the command made: a refused one must not show a piece the save lacks.
    XRoomUD* room = XRoomDataMgr::RoomUD();
    // Testing m_Game here keeps CreateFurniture from throwing when the event arrives without a
    // live scene.
    if (!vo || !m_Game || !room || !room->IsFurniture(vo->Type(), vo->ID())) return;
    CreateFurniture(*vo);
}

// A type other than None just updates the desk's display state. None ends the research: the desk
// lets go of its teacher before the teacher is destroyed and its map entry removed.
void XGameManager::OnBookRDComplete(const VLArgs& args) {
    const int deskType = args.GetInt(0);
    const XBookRDType type = args.GetEnum<XBookRDType>(1);
    XOfficeDesk* desk = GetOfficeDesk(deskType);
    if (desk) desk->BookRDState(type);
    if (type != XBookRDType::None) return;
    if (desk) desk->ClearTeacher();
    // A teacher whose desk is gone (an empty spot) is still destroyed with its research.
    if (auto teacher = GetTeacherShared(deskType)) teacher->Destroy();
    RemoveTeacher(deskType);
}

void XGameManager::OnEducation(const VLArgs& args) {
    const bool running = args.GetBool(0);
    if (VLAudioManager::Exists()) VLAudioManager::SP()->PlayMusic(running ? MUSIC_EDUCATION : MUSIC_NORMAL);
    if (XGameBehaviour* game = m_Game.Get()) game->SetTeacher(running);
}
