#include "game/sdk/desktop/VLAnalysisPluginDesktop.h"

#include <chrono>
#include <fstream>

#include <fmt/chrono.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

void VLAnalysisPluginDesktop::SendEvent(const std::string& eventID, const std::optional<VLPlatformParams>& parameters) {
    if (m_File.empty()) return;
    nlohmann::json line;
    line["time"] = fmt::format("{:%Y-%m-%dT%H:%M:%SZ}",
                               std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
    line["event"] = eventID;
    if (parameters) {
        nlohmann::json params = nlohmann::json::object();
        // The pair, not a structured binding: clang 14 (the fuzz build) cannot capture those.
        for (const auto& entry : *parameters) std::visit([&](const auto& v) { params[entry.first] = v; }, entry.second);
        line["params"] = params;
    } else {
        line["params"] = nullptr;
    }
    std::ofstream out(m_File, std::ios::app);
    out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
    // Once: a log full of the same failure helps nobody, and the game goes on without analytics.
    if (!out && !m_Warned) {
        m_Warned = true;
        eng::Log::Warn("analytics: cannot append to {}", m_File);
    }
}
