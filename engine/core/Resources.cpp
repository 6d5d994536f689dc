/*
 * Resolves resource names against one root folder and reads the files whole, with no cache, so a
 * SetRoot call affects the next lookup.
 */
#include "engine/core/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Error.h"

namespace eng {

namespace fs = std::filesystem;

namespace {
std::string& RootPath() {
    static std::string root = std::string(MS_SOURCE_DIR) + "/assets";
    return root;
}

bool SafeName(const std::string& name) {
    // Joining an absolute path with operator/ would discard the root.
    if (name.empty() || name.front() == '/') return false;
    for (const auto& part : fs::path(name)) {
        // Compares whole path parts: "a..b" passes, while "sub/../x" is refused although it stays
        // inside.
        if (part == "..") return false;
    }
    return true;
}
} // namespace

void Resources::SetRoot(const std::string& assetsFolder) { RootPath() = assetsFolder; }

const std::string& Resources::Root() { return RootPath(); }

std::string Resources::Find(const std::string& name) {
    if (!SafeName(name)) return {};
    static const char* EXTENSIONS[] = {"", ".json", ".txt", ".bytes"};
    std::error_code ec;
    for (const char* ext : EXTENSIONS) {
        fs::path p = fs::path(RootPath()) / (name + ext);
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}

std::optional<std::string> Resources::LoadText(const std::string& name) {
    std::string path = Find(name);
    // A missing resource gives nullopt quietly; only a file that was found but cannot be opened
    // goes through FailSoft.
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return FailSoft(std::nullopt, "cannot read resource {}", path);
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace eng
