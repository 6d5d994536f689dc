// Monster state 3, leaving: on the first entry it runs its leaving skills, frees the desk, walks
// to the door (removed on arrival) and sends the leave command that settles its stay.
// Owned by the monster's machine; main thread only.
#pragma once

#include "game/room/XStateBase.h"

class XMonster;

class XMonsterLiveState : public XStateBase {
public:
    static constexpr int ID = 3;
    int StateID() const override { return ID; }

protected:
    void active() override;
    void start() override;
    void enter() override;
    void update(float dlt) override;
    void exite() override;
    // Walks to the door and has the monster removed there.
    void WalkToDoor();

    XMonster* m_Monster = nullptr;
};
