// Monster state 2, walking in from the door to its desk's seat; on arrival the machine changes to
// the seated state. Leaving the state (renovation) stops the agent; coming back searches the path
// again. Owned by the monster's machine; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "game/room/XStateBase.h"

class XMonster;
class XMonsterBehaviour;

class XMonsterWalkState : public XStateBase {
public:
    static constexpr int ID = 2;
    int StateID() const override { return ID; }

protected:
    void start() override;
    void enter() override;
    void update(float dlt) override;
    void exite() override;

private:
    void OnArrived();

    eng::Ref<XMonster> m_Monster;
    eng::Ref<XMonsterBehaviour> m_Behaviour;
};
