#include "game/room/XFSM.h"

#include <stdexcept>
#include <string>

#include "framework/schedule/VLSchedule.h"
#include "game/room/XStateBase.h"

XFSM::XFSM() = default;

XFSM::XFSM(int startStateID) : m_StartStateID(startStateID) {}

XFSM::~XFSM() {
    // An owner that forgot Destroy must not leave the scheduler calling into freed memory.
    if (m_Active && !m_Destroyed && VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
}

XStateBase* XFSM::RegisterState(std::unique_ptr<XStateBase> state) {
    if (!state) throw std::invalid_argument("XFSM::RegisterState: null state");
    const int id = state->StateID();
    if (GetState(id)) throw std::logic_error("XFSM::RegisterState: state " + std::to_string(id) + " registered twice");
    state->m_Fsm = this;
    m_States.push_back(std::move(state));
    return m_States.back().get();
}

XStateBase* XFSM::GetState(int stateID) const {
    for (const auto& s : m_States) {
        if (s->StateID() == stateID) return s.get();
    }
    return nullptr;
}

int XFSM::CurStateID() const { return m_CurState ? m_CurState->StateID() : NONE; }

void XFSM::Active() {
    if (m_Active || m_Destroyed) throw std::logic_error("XFSM::Active: the machine was activated before");
    XStateBase* start = nullptr;
    if (m_StartStateID != NONE) {
        start = GetState(m_StartStateID);
        if (!start) throw std::logic_error("XFSM::Active: no state " + std::to_string(m_StartStateID));
    }
    m_Active = true;
    VLSchedule::SP()->AddScheduleEntry(VLLoopHandler(this, &XFSM::Tick), this, VLSchedule::DEFAULT_ENTRY_PRIORITY,
                                       false);
    for (const auto& s : m_States) s->OnActive();
    if (!start) return;
    // Activation enters without recording a previous state.
    m_CurState = start;
    start->OnEnter();
}

void XFSM::ChangeState(int stateID) {
    if (stateID != NONE && !GetState(stateID)) {
        throw std::logic_error("XFSM::ChangeState: no state " + std::to_string(stateID));
    }
    m_ChangeStateID = stateID;
}

void XFSM::Tick(float dlt) {
    if (m_Destroyed) return;
    if (m_ChangeStateID != NONE) PerformChange();
    // A hook may have ended the machine (its owner went away during the change).
    if (m_CurState && !m_Destroyed) m_CurState->OnUpdate(dlt);
}

void XFSM::PerformChange() {
    // The target is taken before exite() runs, so that a request made while leaving cannot
    // redirect this change; like requests made in start() or enter(), it is dropped.
    XStateBase* next = GetState(m_ChangeStateID);
    if (m_CurState) {
        m_PrevStateID = m_CurState->StateID();
        m_CurState->OnExite();
        if (m_Destroyed) return;
    }
    m_CurState = next;
    if (m_CurState) m_CurState->OnEnter();
    // Reset only after enter() returns: requests made while leaving or entering are dropped.
    m_ChangeStateID = NONE;
}

void XFSM::Destroy() {
    if (m_Destroyed) return;
    m_Destroyed = true;
    if (VLSchedule::Exists()) VLSchedule::SP()->RemoveAllSchedule(this);
    for (const auto& s : m_States) s->OnDestroy();
}
