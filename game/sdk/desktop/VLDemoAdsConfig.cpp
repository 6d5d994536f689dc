/*
 * Starts from the default settings and overwrites a member only when the JSON holds it with the
 * expected type, so one bad entry does not spoil the others.
 */
#include "game/sdk/desktop/VLDemoAdsConfig.h"

#include <algorithm>

#include <nlohmann/json.hpp>

VLDemoAdsConfig VLDemoAdsConfig::Parse(const std::string& text, std::string* error) {
    VLDemoAdsConfig c;
    // Exceptions are off: malformed text gives a discarded value, which the object test below
    // rejects together with arrays and bare numbers.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        if (error) *error = "the ads configuration is not a JSON object";
        return c;
    }
    auto number = [&](const char* key, float fallback) {
        auto it = j.find(key);
        return it != j.end() && it->is_number() ? it->get<float>() : fallback;
    };
    c.loadSeconds = std::max(0.0f, number("loadSeconds", c.loadSeconds));
    c.videoSeconds = std::max(0.0f, number("videoSeconds", c.videoSeconds));
    // A rate of 1.5 becomes 1 and -0.2 becomes 0.
    c.fillRate = std::clamp(number("fillRate", c.fillRate), 0.0f, 1.0f);
    if (auto it = j.find("permission"); it != j.end() && it->is_boolean()) c.permission = it->get<bool>();
    // A negative or fractional seed is not an unsigned number, so it leaves the default in place.
    if (auto it = j.find("seed"); it != j.end() && it->is_number_unsigned()) c.seed = it->get<uint32_t>();
    return c;
}
