// The room's owner for the whole process: furniture by slot, teachers at office desks, the desk
// manager, monsters, the three spawners, the start-up pop-up queue and the room's machine (0
// normal, 1 renovation). Init once at launch; Start on every room-scene load, dropping what the
// previous scene held. Never changes player data. Singleton; main thread only.
#pragma once

#include <map>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "framework/utility/VLSingleton.h"
#include "game/room/XSpeedHackDetector.h"

class VLArgs;
class XClassroomDesk;
class XClassroomDeskMgr;
class XFSM;
class XFurniture;
class XFurnitureVo;
class XGameBehaviour;
class XGamePopLogic;
class XOfficeDesk;
class XRoomCharacterMgr;
class XSpawnGold;
class XSpawnItemFly;
class XSpawnMonster;
class XTeacher;

class XGameManager : public VLSingleton<XGameManager> {
public:
    const XSpeedHackDetector& SpeedHackDetector() const { return m_SpeedHackDetector; }
    static constexpr int FURNITURE_NUM = 25;
    static constexpr int TEACHER_NUM = 4;
    static constexpr int MUSIC_NORMAL = 28001;
    static constexpr int MUSIC_EDUCATION = 28013;

    XGameManager();
    ~XGameManager();

    // Creates the desk manager, the monster table, the spawners, the pop-up queue and the room
    // machine. Start runs it itself when the launch flow has not.
    void Init();
    bool IsInitialised() const { return m_IsInit; }
    // Once per room-scene load: builds the room from the saved data, queues the start-up
    // pop-ups and enters normal mode.
    void Start(XGameBehaviour* game);

    // Creates the piece of a furniture row through its factory and puts it in place of the piece
    // of the same type, which is destroyed after the new one exists.
    std::shared_ptr<XFurniture> CreateFurniture(const XFurnitureVo& vo);
    XFurniture* GetFurniture(int type) const;
    size_t FurnitureCount() const { return m_Furnitures.size(); }

    // A desk holds at most one teacher: adding a second is a programming error (throws).
    void AddTeacher(int officeDeskType, std::shared_ptr<XTeacher> teacher);
    void RemoveTeacher(int officeDeskType);
    XTeacher* GetTeacher(int officeDeskType) const;
    std::shared_ptr<XTeacher> GetTeacherShared(int officeDeskType) const;
    size_t TeacherCount() const { return m_BooKRDTeachers.size(); }

    XClassroomDesk* GetClassroomDesk(int classroomDeskType) const;
    XOfficeDesk* GetOfficeDesk(int officeDeskType) const;

    // Merges every request within a frame into one path-graph scan two frames later.
    void RefreshPathGraph();
    bool IsRefreshPathGraphPending() const { return m_IsDelayRefreshPathGraph; }

    XGameBehaviour* GameBehaviour() const { return m_Game.Get(); }
    // 0 normal, 1 renovation; -1 before the room started.
    int FsmStateID() const;
    XFSM* RoomFsm() const { return m_Fsm.get(); }
    eng::Vec3 ClassroomDoorPosition() const;
    XClassroomDeskMgr* ClassroomDeskMgr() const { return m_ClassroomDeskMgr.get(); }
    XRoomCharacterMgr* RoomCharacterMgr() const { return m_RoomCharacterMgr.get(); }
    XSpawnMonster* SpawnMonster() const { return m_SpawnMonster.get(); }
    XSpawnGold* SpawnGold() const { return m_SpawnGold.get(); }
    XSpawnItemFly* SpawnItemFly() const { return m_SpawnItemFly.get(); }
    XGamePopLogic* GamePopLogic() const { return m_GamePopLogic.get(); }

private:
    void CreateRoomFsm();
    void DropScene();
    void Listen(bool on);
    void DelayRefreshPathGraph();

    void OnEnterRenovate(const VLArgs& args);
    void OnExiteRenovate(const VLArgs& args);
    void OnMonsterSitDesk(const VLArgs& args);
    void OnMonsterLiveDesk(const VLArgs& args);
    void OnTeacherSitDesk(const VLArgs& args);
    void OnFurnitureChange(const VLArgs& args);
    void OnBookRDComplete(const VLArgs& args);
    void OnEducation(const VLArgs& args);

    std::map<int, std::shared_ptr<XFurniture>> m_Furnitures;
    std::map<int, std::shared_ptr<XTeacher>> m_BooKRDTeachers;
    eng::Ref<XGameBehaviour> m_Game;
    std::unique_ptr<XFSM> m_Fsm;
    // The other room modules' objects are held through shared pointers so this header needs only
    // their names.
    std::shared_ptr<XClassroomDeskMgr> m_ClassroomDeskMgr;
    std::shared_ptr<XRoomCharacterMgr> m_RoomCharacterMgr;
    std::shared_ptr<XSpawnMonster> m_SpawnMonster;
    std::shared_ptr<XSpawnGold> m_SpawnGold;
    std::shared_ptr<XSpawnItemFly> m_SpawnItemFly;
    std::shared_ptr<XGamePopLogic> m_GamePopLogic;
    XSpeedHackDetector m_SpeedHackDetector;
    bool m_IsDelayRefreshPathGraph = false;
    bool m_IsInit = false;
    bool m_Listening = false;
    bool m_Started = false;
};
