// Checked references to scene objects and components that may be destroyed while held.
// A Ref reads as null once its object is destroyed (at the end-of-frame destroy pass), like a
// generation-checked handle; it never dangles. Holding a Ref does not keep the object alive.
#pragma once

#include <memory>

namespace eng {

// Shared between an object and every Ref to it; the object flips it when it dies.
struct LifeToken {
    bool alive = true;
};

template <typename T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <typename U> Ref(U* object) : m_Ptr(object), m_Token(object ? object->LifeTokenOf() : nullptr) {}
    template <typename U> Ref(const Ref<U>& other) : m_Ptr(other.RawUnchecked()), m_Token(other.Token()) {}

    T* Get() const { return (m_Token && m_Token->alive) ? m_Ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

    // For conversions between Ref types only.
    T* RawUnchecked() const { return m_Ptr; }
    const std::shared_ptr<LifeToken>& Token() const { return m_Token; }

private:
    T* m_Ptr = nullptr;
    std::shared_ptr<LifeToken> m_Token;
};

} // namespace eng
