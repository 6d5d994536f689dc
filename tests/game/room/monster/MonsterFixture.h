// The room fixture with the monster module started as the launch flow starts it (figure
// decorator, arrival pools) and arrivals stopped after the room starts, so each test places its
// own monsters. Helpers seat monsters, step time and find the room's managers.
#pragma once

#include <cmath>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/config/XMonsterVoCfgMgr.h"
#include "game/room/RoomFixture.h"
#include "game/room/XObjectTouchHandle.h"
#include "game/room/furniture/XClassroomDesk.h"
#include "game/room/furniture/XClassroomDeskMgr.h"
#include "game/room/gold/XSpawnGold.h"
#include "game/room/monster/XMonster.h"
#include "game/room/monster/XMonsterBehaviour.h"
#include "game/room/monster/XMonsterFactroy.h"
#include "game/room/monster/XRoomCharacterMgr.h"
#include "game/room/spawn/XMonsterRandom.h"
#include "game/room/spawn/XSpawnMonster.h"
#include "game/userdata/XRoomUD.h"
#include "game/userdata/rule/XMonsterCData.h"

class MonsterFixture : public RoomFixture {
protected:
    static constexpr int32_t MONSTER = 10001;      // the shortest first-gate lesson, no skill
    static constexpr int32_t LONG_MONSTER = 10030; // a late lesson, longer than a critical D skips; no skill
    static constexpr int32_t DESK = 10101;

    void SetUp() override {
        RoomFixture::SetUp();
        XMonsterFactroy::Init();
        XMonsterRandom::SP()->Init();
        StartRoom();
        if (m_StopArrivals) {
            Spawner()->Pause();
            Spawner()->Clear();
        }
    }

    static XGameManager* GM() { return XGameManager::SP(); }
    static XSpawnMonster* Spawner() { return GM()->SpawnMonster(); }
    static XRoomCharacterMgr* Characters() { return GM()->RoomCharacterMgr(); }
    static XClassroomDeskMgr* Desks() { return GM()->ClassroomDeskMgr(); }
    static XFurnitureDeskState DeskState(int32_t type) {
        auto* p = Desks()->GetClassroomDeskPlaceholder(type);
        return p ? p->State() : XFurnitureDeskState::Null;
    }
    static XRoomUD& Room() { return *XRoomDataMgr::RoomUD(); }
    // A monster's lesson length in seconds, from the shipped table.
    static int64_t Study(int32_t monster) { return XMonsterVoCfgMgr::SP()->GetConfig(monster)->Time(); }
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / DT))); }

    // A saved seat at the desk whose monster has studied `studied` seconds, as the room finds it
    // after a restart; then the seated monster the room makes for it.
    XMonster* SeatedMonster(int32_t monster, int32_t desk, int64_t studied) {
        auto seat = std::make_shared<XRoomMonsterPo>();
        seat->SetMonsterID(monster);
        seat->SetClassroomDeskType(desk);
        seat->SetTime(XTimeManager::CurTime() - studied);
        Room().AddRoomMonsterPo(seat);
        return XMonsterFactroy::CreateSitMonster(monster, desk);
    }
    // Places a real desk of the row at its anchor (the first-run room has only desk 10101).
    XClassroomDesk* PlaceDesk(int32_t furnitureID) {
        GM()->CreateFurniture(*Vo(furnitureID));
        Frames(1);
        return GM()->GetClassroomDesk(furnitureID / 1000);
    }
    // The tap point of a monster: its sprite's centre.
    static eng::Vec3 TapPoint(XMonster* m) {
        eng::Rect b = m->MonsterBehaviour()->Renderer()->Bounds();
        return {b.x + b.width * 0.5f, b.y + b.height * 0.5f, 0.0f};
    }

    bool m_StopArrivals = true;
};
