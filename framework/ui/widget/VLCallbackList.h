// A list of comparable callbacks that widgets raise (page changes, pointer events). Handlers bound
// to (object, method) can be removed again; a lambda is removed through the delegate it was added
// as. Raising runs a copy of the list, so a handler may add or remove handlers, its own included.
// Owned by the widget that raises it; main thread only.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/Delegate.h"

template <typename... A> class VLCallbackList {
public:
    using Handler = eng::Delegate<void(A...)>;

    // An empty handler or one already listed changes nothing.
    void Add(const Handler& handler) {
        if (!handler || Contains(handler)) return;
        m_Handlers.push_back(handler);
    }
    // Wraps a lambda; keep the returned delegate to remove it later.
    template <typename F> Handler AddListener(F&& fn) {
        Handler h = Handler::FromLambda(std::forward<F>(fn));
        m_Handlers.push_back(h);
        return h;
    }
    void Remove(const Handler& handler) { std::erase(m_Handlers, handler); }
    void Clear() { m_Handlers.clear(); }
    bool Empty() const { return m_Handlers.empty(); }
    size_t Count() const { return m_Handlers.size(); }
    bool Contains(const Handler& handler) const {
        return std::find(m_Handlers.begin(), m_Handlers.end(), handler) != m_Handlers.end();
    }

    void Invoke(A... args) const {
        if (m_Handlers.empty()) return;
        const std::vector<Handler> snapshot = m_Handlers;
        for (const Handler& h : snapshot) h(args...);
    }

private:
    std::vector<Handler> m_Handlers;
};
