/*
 * Decides from the text alone whether a host is this machine, and splits an address into host and
 * port. No name is looked up, so a name other than localhost that resolves to this machine is not
 * recognised.
 */
#include "engine/net/NetAddress.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>

namespace eng {

bool IsLoopbackHost(std::string_view host) {
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    if (host.empty()) return false;
    std::string h(host);
    std::transform(h.begin(), h.end(), h.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (h == "localhost" || h == "localhost.") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, h.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, h.c_str(), &v6) == 1) {
        static const in6_addr loop = IN6ADDR_LOOPBACK_INIT;
        // Compares the parsed 16 bytes, so longer spellings of ::1 match as well.
        return std::memcmp(&v6, &loop, sizeof v6) == 0;
    }
    return false;
}

std::optional<HostPort> ParseHostPort(std::string_view text, bool allowZeroPort) {
    std::string_view host, port;
    if (!text.empty() && text.front() == '[') {
        size_t close = text.find(']');
        // In "[::1]:8443" the bracket closes at index 4, so the host is "::1" and the port text
        // starts at 6.
        if (close == std::string_view::npos || close + 1 >= text.size() || text[close + 1] != ':') return std::nullopt;
        host = text.substr(1, close - 1);
        port = text.substr(close + 2);
    } else {
        size_t colon = text.rfind(':');
        if (colon == std::string_view::npos) return std::nullopt;
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
        if (host.find(':') != std::string_view::npos) return std::nullopt; // bare IPv6 needs brackets
    }
    if (host.empty() || port.empty()) return std::nullopt;
    int value = -1;
    auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
    // from_chars stops at the first non-digit, so "80x" parses as 80 and is caught by the end
    // check. A number too big for int sets ec.
    if (ec != std::errc() || end != port.data() + port.size()) return std::nullopt;
    if (value > 65535 || value < (allowZeroPort ? 0 : 1)) return std::nullopt;
    return HostPort{std::string(host), value};
}

} // namespace eng
