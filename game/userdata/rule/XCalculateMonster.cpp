/*
 * Takes one clock reading, walks the seated monsters and runs the leave command for those whose
 * configured lesson time has passed since they sat down.
 */
#include "game/userdata/rule/XCalculateMonster.h"

#include "game/userdata/XSaturate.h"
#include <vector>

#include "game/config/XMonsterVoCfgMgr.h"
#include "game/userdata/XRoomDataMgr.h"
#include "game/userdata/XUserDataHooks.h"
#include "game/userdata/cmd/XMonsterLiveDeskCMD.h"

void XCalculateMonster::Execute() {
    XRoomUD* room = XRoomDataMgr::RoomUD();
    if (!room) return;
    const int64_t now = XUserDataHooks::Now();
    // A copy: leaving removes seats from the list being walked.
    std::vector<std::shared_ptr<XRoomMonsterPo>> seats = room->Monsters();
    for (const auto& seat : seats) {
        const XMonsterVo* vo = XMonsterVoCfgMgr::SP()->GetConfig(seat->MonsterID());
        // Without a configuration the lesson length is unknown, so the monster keeps its seat.
        if (!vo) continue;
        // The exact boundary counts as finished: seated at 1000 with a Time of 600, it leaves at
        // 1600.
        if (XSaturate::Sub(now, seat->Time()) >= vo->Time())
            XMonsterLiveDeskCMD::Execute(seat->MonsterID(), seat->ClassroomDeskType());
    }
}
