// One way to report faults. Bad data (a table row, an asset, a save, a missing object in a scene)
// is fail-soft: ErrorLog writes "[ERROR] " and the text, FailSoft does that and hands back the
// value the caller carries on with. The code place (file and line) goes with the line to the
// console and the log file. A programmer error (a broken contract inside our own code) asserts:
// ENG_ASSERT logs the same way and stops a debug build there; a release build carries on.
#pragma once

#include <source_location>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"

namespace eng {

// A format string that also remembers where it was written.
template <typename... Args> struct PlacedFormat {
    template <typename S>
    consteval PlacedFormat(const S& text, std::source_location where = std::source_location::current())
        : format(text), place(where) {}
    fmt::format_string<Args...> format;
    std::source_location place;
};

namespace detail {
void WriteError(std::string_view text, const std::source_location& place);
[[noreturn]] void AssertFailed(std::string_view text, const std::source_location& place);
} // namespace detail

template <typename... Args> void ErrorLog(PlacedFormat<std::type_identity_t<Args>...> f, Args&&... args) {
    detail::WriteError(fmt::format(f.format, std::forward<Args>(args)...), f.place);
}

template <typename T, typename... Args>
T FailSoft(T value, PlacedFormat<std::type_identity_t<Args>...> f, Args&&... args) {
    detail::WriteError(fmt::format(f.format, std::forward<Args>(args)...), f.place);
    return value;
}

#ifdef NDEBUG
inline constexpr bool ASSERTS_STOP = false;
#else
inline constexpr bool ASSERTS_STOP = true;
#endif

} // namespace eng

// The condition must hold unless our own code is wrong; the message says what was expected.
#define ENG_ASSERT(cond, message)                                                                                      \
    do {                                                                                                               \
        if (!(cond)) {                                                                                                 \
            if constexpr (::eng::ASSERTS_STOP)                                                                         \
                ::eng::detail::AssertFailed("assertion failed: " #cond ": " message, std::source_location::current()); \
            else                                                                                                       \
                ::eng::detail::WriteError("assertion failed: " #cond ": " message, std::source_location::current());   \
        }                                                                                                              \
    } while (0)
