/*
 * Get takes the first line of the kept file if it passes one of two format checks; otherwise it
 * generates an id, writes it through a temporary file and returns it even when keeping it failed.
 * The bits NewUUID forces are the ones IsUUID4 later tests, so the two must change together.
 */
#include "game/sdk/desktop/XDesktopDeviceID.h"

#include <cctype>
#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {
// The older form is 32 hex digits without dashes, in either case.
bool IsLegacyID(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}
} // namespace

std::string XDesktopDeviceID::NewUUID() {
    uint8_t b[16];
    eng::Random::CryptoBytes(b, sizeof b);
    // Only the high bits are replaced, the rest stay random: 0xA7 becomes 0x47 here, and 0xFF
    // becomes 0xBF in the next step.
    b[6] = static_cast<uint8_t>((b[6] & 0x0F) | 0x40); // version 4
    b[8] = static_cast<uint8_t>((b[8] & 0x3F) | 0x80); // RFC 4122 variant
    std::string hex;
    for (uint8_t x : b) hex += fmt::format("{:02x}", x);
    // The 32 digits are cut into groups of 8, 4, 4, 4 and 12, which with four dashes gives the 36
    // characters IsUUID4 expects.
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

bool XDesktopDeviceID::IsUUID4(const std::string& s) {
    if (s.size() != 36) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? s[i] != '-' : !std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    }
    // Index 14 opens the third group and index 19 the fourth, the high digits of bytes 6 and 8.
    // Two fixed top bits leave only 8, 9, a or b for the variant.
    const char variant = static_cast<char>(std::tolower(static_cast<unsigned char>(s[19])));
    return s[14] == '4' && (variant == '8' || variant == '9' || variant == 'a' || variant == 'b');
}

std::string XDesktopDeviceID::Get(const std::string& dataDir) {
    const auto path = std::filesystem::path(dataDir) / FILE_NAME;
    {
        std::ifstream in(path);
        std::string id;
        if (in && std::getline(in, id) && (IsUUID4(id) || IsLegacyID(id))) return id;
    }
    std::string id = NewUUID();
    // Written beside and renamed, so a crash never leaves half an id (which would change it).
    const auto temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << id << "\n";
        out.flush();
        if (!out) eng::Log::Warn("cannot keep the device id in {}", path.string());
    }
    // The error_code form reports a failure instead of throwing. The id then serves this call, but
    // the next Get finds no valid file and makes a different one.
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) eng::Log::Warn("cannot keep the device id in {}: {}", path.string(), ec.message());
    return id;
}
