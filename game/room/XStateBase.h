// Base of every state of a room state machine (the room, furniture, monsters). The owning XFSM
// calls the hooks in a fixed order: active() once at activation, start() once on the first entry,
// enter() on every entry, update() every tick while current, exite() on leaving, destroy() when
// the machine ends. The machine owns its states. Main thread only.
#pragma once

#include "game/room/XFSM.h"

class XStateBase {
public:
    XStateBase() = default;
    virtual ~XStateBase() = default;
    XStateBase(const XStateBase&) = delete;
    XStateBase& operator=(const XStateBase&) = delete;

    virtual int StateID() const = 0;

    // The owner the machine works on, or null when there is none or it is not a T.
    template <typename T> T* GetFSMData() const { return m_Fsm ? m_Fsm->GetFsmData<T>() : nullptr; }
    XFSM* Fsm() const { return m_Fsm; }
    // True until start() has run once (it is cleared just before that call).
    bool IsStarted() const { return m_IsStarted; }

    // The machine's call sequence, for other callers as well.
    void OnActive() { active(); }
    void OnEnter();
    void OnExite() { exite(); }
    void OnUpdate(float dlt) { update(dlt); }
    void OnDestroy();

protected:
    virtual void active() {}
    virtual void start() {}
    virtual void enter() {}
    virtual void exite() {}
    virtual void destroy() {}
    virtual void update(float /*dlt*/) {}

    XFSM* m_Fsm = nullptr;
    bool m_IsStarted = true;

private:
    friend class XFSM;
};
