#include "framework/sdk/VLAnalysisPlugin.h"

#include <cstdlib>

#include <fmt/format.h>

void VLAnalysisPlugin::CustomEvent(const std::string& eventID, const VLAnalysisParams* parameters) {
    SendEvent(eventID, ToPlatform(parameters));
}

std::optional<VLPlatformParams> VLAnalysisPlugin::ToPlatform(const VLAnalysisParams* parameters) {
    if (!parameters || parameters->empty()) return std::nullopt;
    VLPlatformParams out;
    for (const auto& [key, value] : *parameters) out.emplace(key, ToPlatform(value));
    return out;
}

VLPlatformValue VLAnalysisPlugin::ToPlatform(const VLAnalysisValue& value) {
    if (const auto* s = std::get_if<std::string>(&value)) return *s;
    // Through the value's text, as the platform's double is built from it: a float keeps the
    // digits it prints with, not its binary expansion.
    std::string text = std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>)
                return v ? "1" : "0";
            else if constexpr (std::is_same_v<T, std::string>)
                return v;
            else
                return fmt::format("{}", v);
        },
        value);
    return std::strtod(text.c_str(), nullptr);
}
