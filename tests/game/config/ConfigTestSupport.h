// Helpers of the game table tests: read a fixture table and keep the error lines logged meanwhile.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/assets/VLTextAsset.h"

inline VLTextAsset FixtureTable(int id) {
    std::ifstream in(std::string(MS_SOURCE_DIR) + "/tests/fixtures/tables/" + std::to_string(id) + ".json");
    std::ostringstream text;
    text << in.rdbuf();
    return VLTextAsset("tables/" + std::to_string(id), text.str());
}

class ErrorLines {
public:
    ErrorLines() {
        m_Id = eng::Log::AddListener([this](eng::Log::Level level, const std::string& text) {
            if (level == eng::Log::Level::Error) m_Lines.push_back(text);
        });
    }
    ~ErrorLines() { eng::Log::RemoveListener(m_Id); }
    const std::vector<std::string>& Lines() const { return m_Lines; }

private:
    int m_Id = 0;
    std::vector<std::string> m_Lines;
};
