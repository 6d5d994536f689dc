/*
 * Supplies the save settings' defaults and reads the values back, giving the same default again at
 * each read.
 */
#include "game/userdata/XSaveSettings.h"

#include <string>

#include "engine/core/Settings.h"

void XSaveSettings::RegisterDefaults() {
    eng::Settings::SetDefault(SAVE_KEY, DEFAULT_SAVE_KEY);
    eng::Settings::SetDefault(FLUSH_TIMEOUT_MS, std::to_string(DEFAULT_FLUSH_TIMEOUT_MS));
}

std::vector<uint8_t> XSaveSettings::Key() {
    std::string key = eng::Settings::GetString(SAVE_KEY, DEFAULT_SAVE_KEY);
    return std::vector<uint8_t>(key.begin(), key.end());
}

std::chrono::milliseconds XSaveSettings::FlushTimeout() {
    // A flush needs a positive bound, so a setting of 0 or -5 gives 2000 ms here.
    int ms = eng::Settings::GetInt(FLUSH_TIMEOUT_MS, DEFAULT_FLUSH_TIMEOUT_MS);
    return std::chrono::milliseconds(ms > 0 ? ms : DEFAULT_FLUSH_TIMEOUT_MS);
}
