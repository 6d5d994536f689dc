// Comparable callbacks. A delegate bound to (object, method) equals every other delegate bound to
// the same object and method, which is how the scheduler, both event buses and deferred UI
// actions find a registration again. Free functions compare by address. Lambdas are accepted for
// places that never compare: such a delegate equals only its own copies.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

namespace eng {

template <typename Sig> class Delegate;

template <typename R, typename... A> class Delegate<R(A...)> {
public:
    Delegate() = default;

    template <typename T> Delegate(T* object, R (T::*method)(A...)) { BindMethod(object, method); }
    template <typename T> Delegate(const T* object, R (T::*method)(A...) const) { BindMethod(object, method); }
    Delegate(R (*function)(A...)) {
        if (!function) return;
        m_Function = function;
        m_Thunk = &CallFunction;
    }

    template <typename F> static Delegate FromLambda(F&& f) {
        Delegate d;
        d.m_Lambda = std::make_shared<std::function<R(A...)>>(std::forward<F>(f));
        d.m_Thunk = &CallLambda;
        return d;
    }

    R operator()(A... args) const { return m_Thunk(*this, std::forward<A>(args)...); }
    explicit operator bool() const { return m_Thunk != nullptr; }

    // The bound object (null for free functions and lambdas); the grouping key of registrations.
    const void* Target() const { return m_Object; }

    bool operator==(const Delegate& o) const {
        return m_Thunk == o.m_Thunk && m_Object == o.m_Object && m_Function == o.m_Function && m_Lambda == o.m_Lambda &&
               std::memcmp(m_Method, o.m_Method, sizeof m_Method) == 0;
    }

    void Reset() { *this = Delegate(); }

private:
    using Thunk = R (*)(const Delegate&, A...);
    static constexpr size_t METHOD_BYTES = 2 * sizeof(void*);

    template <typename T, typename M> void BindMethod(T* object, M method) {
        static_assert(sizeof(M) <= METHOD_BYTES, "method pointer too large for a delegate");
        if (!object || !method) return;
        m_Object = object;
        std::memcpy(m_Method, &method, sizeof(M));
        m_Thunk = &CallMethod<T, M>;
    }

    template <typename T, typename M> static R CallMethod(const Delegate& d, A... args) {
        M method;
        std::memcpy(&method, d.m_Method, sizeof(M));
        T* object = static_cast<T*>(const_cast<void*>(d.m_Object));
        return (object->*method)(std::forward<A>(args)...);
    }
    static R CallFunction(const Delegate& d, A... args) { return d.m_Function(std::forward<A>(args)...); }
    static R CallLambda(const Delegate& d, A... args) { return (*d.m_Lambda)(std::forward<A>(args)...); }

    Thunk m_Thunk = nullptr;
    const void* m_Object = nullptr;
    alignas(void*) unsigned char m_Method[METHOD_BYTES] = {};
    R (*m_Function)(A...) = nullptr;
    std::shared_ptr<std::function<R(A...)>> m_Lambda;
};

} // namespace eng
