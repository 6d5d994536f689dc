// A save file as the loader meets it: the bytes are decrypted with the save key (or, when the
// first byte is odd, taken as the plain text, so the fuzzer can reach the JSON reader past the
// cipher), parsed as each of the four records and checked. No input may crash, and a record
// that passes must pass again after the game writes it and reads it back: otherwise a save
// accepted once could be refused (and set aside) at the next start.
// fuzz-link: msgame
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/save/VLEncrypt.h"
#include "game/userdata/XSaveSettings.h"
#include "game/userdata/XSaveValidator.h"
#include "game/userdata/XUserDataJson.h"
#include "support/ShippedTables.h"

namespace {
constexpr int64_t NOW = 63900000000; // late 2025 on the game clock

template <typename T> void Try(const std::string& text) {
    T record;
    std::string error;
    if (!XUserDataJson::FromText(text, record, error)) return;
    if (!XSaveValidator::CheckText(text, record, NOW, error)) return;
    const std::string again = XUserDataJson::ToText(record);
    T back;
    if (!XUserDataJson::FromText(again, back, error) || !(back == record) ||
        !XSaveValidator::CheckText(again, back, NOW, error)) {
        std::fprintf(stderr, "an accepted record does not survive its own round trip: %s\n", error.c_str());
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::Init(eng::Log::Level::Off);
    if (!LoadShippedTables()) std::fprintf(stderr, "the shipped tables did not all load\n");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    std::string text;
    if (data[0] & 1) {
        text.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    } else {
        std::vector<uint8_t> bytes(data + 1, data + size);
        static const std::string key = XSaveSettings::DEFAULT_SAVE_KEY;
        auto plain = VLEncrypt::DecryptToString(bytes, key);
        if (!plain) return 0;
        text = std::move(*plain);
    }
    Try<XMainPo>(text);
    Try<XRoomPo>(text);
    Try<XTaskPo>(text);
    Try<XRandomPo>(text);
    return 0;
}
