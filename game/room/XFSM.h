// The small state machine behind the room, each piece of furniture and each monster. It owns
// its states (keyed by id, kept in registration order), ticks once per frame from the scheduler
// and performs changes deferred: a change requested at any moment takes effect at the start of
// the next tick. Its owner (FsmData) is not owned. Main thread only.
#pragma once

#include <memory>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

class XStateBase;

// Optional polymorphic root for owners: a state asking for a base class of the owner finds it
// only when the owner derives from this (otherwise the asked type must match exactly).
class XFsmData {
public:
    virtual ~XFsmData() = default;
};

class XFSM {
public:
    static constexpr int NONE = -1;

    XFSM();
    explicit XFSM(int startStateID);
    ~XFSM();
    XFSM(const XFSM&) = delete;
    XFSM& operator=(const XFSM&) = delete;

    // Takes ownership. A second state with the same id is a programming error (throws).
    XStateBase* RegisterState(std::unique_ptr<XStateBase> state);
    template <typename TState, typename... Args> TState* RegisterState(Args&&... args) {
        auto state = std::make_unique<TState>(std::forward<Args>(args)...);
        TState* raw = state.get();
        RegisterState(std::move(state));
        return raw;
    }
    // Meaningful before Active only.
    void StartState(int stateID) { m_StartStateID = stateID; }

    template <typename T> void SetFsmData(T* value) {
        m_FsmData = const_cast<void*>(static_cast<const void*>(value));
        m_FsmType = std::type_index(typeid(T));
        if constexpr (std::is_base_of_v<XFsmData, T>) {
            m_FsmRoot = const_cast<XFsmData*>(static_cast<const XFsmData*>(value));
        } else {
            m_FsmRoot = nullptr;
        }
    }
    void SetFsmData(std::nullptr_t) {
        m_FsmData = nullptr;
        m_FsmRoot = nullptr;
        m_FsmType = std::type_index(typeid(void));
    }
    template <typename T> T* GetFsmData() const {
        if constexpr (std::is_base_of_v<XFsmData, T>) {
            if (m_FsmRoot) return dynamic_cast<T*>(m_FsmRoot);
        }
        if (m_FsmData && m_FsmType == std::type_index(typeid(T))) return static_cast<T*>(m_FsmData);
        return nullptr;
    }

    // Registers the per-frame tick, calls active() on every state and enters the start state
    // (none when the start id is -1). Throws for a start id no state has, and when called twice.
    void Active();
    // Only records the request; the last request before the next tick wins. -1 cancels. An id
    // no state has is a programming error (throws).
    void ChangeState(int stateID);
    // Requests the state left by the last change; nothing while no change has happened yet.
    void ChangePrevState() { m_ChangeStateID = m_PrevStateID; }
    // Removes the tick and calls destroy() on every state. The current state is not exited.
    void Destroy();

    int CurStateID() const;
    int PrevStateID() const { return m_PrevStateID; }
    int StartStateID() const { return m_StartStateID; }
    int PendingStateID() const { return m_ChangeStateID; }
    XStateBase* CurState() const { return m_CurState; }
    XStateBase* GetState(int stateID) const;
    bool IsActive() const { return m_Active && !m_Destroyed; }

private:
    void Tick(float dlt);
    void PerformChange();

    std::vector<std::unique_ptr<XStateBase>> m_States;
    XStateBase* m_CurState = nullptr;
    int m_StartStateID = NONE;
    int m_ChangeStateID = NONE;
    int m_PrevStateID = NONE;
    void* m_FsmData = nullptr;
    XFsmData* m_FsmRoot = nullptr;
    std::type_index m_FsmType = std::type_index(typeid(void));
    bool m_Active = false;
    bool m_Destroyed = false;
};
