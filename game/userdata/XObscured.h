// The obscured integer types of the player records: masked in memory, read and written as plain
// integers. They come from the configuration layer's VLObscuredInt; until that header is in the
// tree a minimal stand-in with the same surface keeps the records building.
#pragma once

#if __has_include("framework/config/VLObscuredInt.h")
#include "framework/config/VLObscuredInt.h"
#else
#include <cstdint>
#include <type_traits>

#include "engine/core/Random.h"

template <typename T> class VLObscuredInt {
    static_assert(std::is_integral_v<T>, "obscured values are integers");
    using U = std::make_unsigned_t<T>;

public:
    VLObscuredInt() : VLObscuredInt(T{0}) {}
    VLObscuredInt(T value) : m_Hidden(static_cast<U>(value) ^ Key()) {} // NOLINT: reads like an integer
    VLObscuredInt& operator=(T value) {
        m_Hidden = static_cast<U>(value) ^ Key();
        return *this;
    }
    operator T() const { return Value(); } // NOLINT
    T Value() const { return static_cast<T>(m_Hidden ^ Key()); }
    VLObscuredInt& operator+=(T delta) { return *this = static_cast<T>(Value() + delta); }
    VLObscuredInt& operator-=(T delta) { return *this = static_cast<T>(Value() - delta); }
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
    U m_Hidden;
};

using VLObscuredInt32 = VLObscuredInt<int32_t>;
using VLObscuredInt64 = VLObscuredInt<int64_t>;
#endif
