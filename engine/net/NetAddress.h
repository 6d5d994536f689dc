// Small address checks shared by the HTTP client and the time service: whether a host names this
// machine only, and splitting "HOST:PORT". Pure functions; any thread may call them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace eng {

// True for "localhost", any 127.0.0.0/8 address and ::1 (with or without brackets).
bool IsLoopbackHost(std::string_view host);

struct HostPort {
    std::string host;
    int port = 0;
};
// "127.0.0.1:8443", "localhost:80" or "[::1]:8443"; nothing when malformed or the port is not
// in 1..65535 (0 is accepted when allowZeroPort, for tests that let the system pick).
std::optional<HostPort> ParseHostPort(std::string_view text, bool allowZeroPort = false);

} // namespace eng
