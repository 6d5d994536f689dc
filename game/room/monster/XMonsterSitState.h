// Monster state 0, seated at its desk: on the first entry it takes the seat and runs its sitting
// skills; while current it shows the health bar, takes taps and counts down the study time.
// Owned by the monster's machine; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "game/room/XStateBase.h"

class XMonster;

class XMonsterSitState : public XStateBase {
public:
    static constexpr int ID = 0;
    int StateID() const override { return ID; }

protected:
    void active() override;
    void start() override;
    void enter() override;
    void update(float dlt) override;
    void exite() override;

private:
    eng::Ref<XMonster> m_Monster;
};
