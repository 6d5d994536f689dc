// Obscured integers: money-like and count fields are kept in memory masked with a key drawn once
// per process from the OS's cryptographic source, so a memory scanner never sees the plain value.
// Reads and writes look like a plain integer. Any thread may read; the key is set up thread-safely.
#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/core/Random.h"

template <typename T> class VLObscuredInt {
    static_assert(std::is_integral_v<T>, "obscured values are integers");
    using U = std::make_unsigned_t<T>;

public:
    VLObscuredInt() : VLObscuredInt(T{0}) {}
    VLObscuredInt(T value) : m_Hidden(Mask(value)) {} // NOLINT: reads like a plain integer

    VLObscuredInt& operator=(T value) {
        m_Hidden = Mask(value);
        return *this;
    }
    operator T() const { return Value(); } // NOLINT
    T Value() const { return static_cast<T>(m_Hidden ^ Key()); }

    // Wraps like the unsigned form rather than overflowing a signed value.
    VLObscuredInt& operator+=(T delta) {
        return *this = static_cast<T>(static_cast<U>(Value()) + static_cast<U>(delta));
    }
    VLObscuredInt& operator-=(T delta) {
        return *this = static_cast<T>(static_cast<U>(Value()) - static_cast<U>(delta));
    }

    // The masked form as held in memory (tests show it differs from the value).
    U Hidden() const { return m_Hidden; }

    static U Key() {
        static const U key = [] {
            U k = 0;
            while (k == 0) eng::Random::CryptoBytes(&k, sizeof(k));
            return k;
        }();
        return key;
    }

private:
    static U Mask(T value) { return static_cast<U>(value) ^ Key(); }

    U m_Hidden;
};

using VLObscuredInt32 = VLObscuredInt<int32_t>;
using VLObscuredInt64 = VLObscuredInt<int64_t>;
