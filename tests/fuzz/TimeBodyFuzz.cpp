// fuzz-link: msgame
// The time service's answer as the game reads it. The first byte picks what the rest is: the
// body as it came over the wire, or a text that is encrypted first so that the field parser
// behind the cipher is reached too. An accepted answer must be a real date that reads back the
// same, and the window check must take it without fault.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/save/VLEncrypt.h"
#include "game/userdata/XSaveSettings.h"
#include "game/userdata/time/XTimeManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const std::vector<uint8_t> key = VLEncrypt::ToBytes(XSaveSettings::DEFAULT_SAVE_KEY);
    std::vector<uint8_t> body(data + 1, data + size);
    if (data[0] & 1) body = VLEncrypt::Encrypt(body, key);
    std::string why;
    auto seconds = XTimeManager::ParseBody(body, key, &why);
    if (!seconds) {
        if (why.empty()) std::abort(); // a refusal always says why
        return 0;
    }
    // Back through the calendar: the same second, or the parser took something that is no date.
    std::string text = XTimeManager::DateText(*seconds);
    int y, mo, d, h, mi, s;
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6) std::abort();
    if (XTimeManager::CalendarSeconds(y, mo, d, h, mi, s) != seconds) std::abort();
    auto window = XTimeManager::AnswerWindow(*seconds - static_cast<int64_t>(data[0]) * 86400, data[0] % 12);
    XTimeManager::CheckWindow(*seconds, window);
    return 0;
}
