// "save import" of an arbitrary file into a real data folder. Whatever the file holds, the import
// must not crash, and when it refuses the file the folder must be exactly as it was.
// fuzz-link: msgame
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/userdata/XSaveCli.h"
#include "game/userdata/XSaveSettings.h"
#include "support/ShippedTables.h"

namespace fs = std::filesystem;

namespace {
fs::path g_Root;

std::map<std::string, std::string> Contents(const fs::path& dir) {
    std::map<std::string, std::string> all;
    for (const auto& e : fs::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        all[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return all;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    eng::Log::Init(eng::Log::Level::Off);
    XSaveSettings::RegisterDefaults();
    LoadShippedTables();
    char tmpl[] = "/tmp/ms-import-fuzz-XXXXXX";
    g_Root = mkdtemp(tmpl);
    std::atexit([] { fs::remove_all(g_Root); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path dir = g_Root / "data";
    const fs::path file = g_Root / "import.json";
    fs::remove_all(dir);
    fs::create_directories(dir);
    // A folder with one unrelated file, so a refused import that touched anything shows.
    std::ofstream(dir / "keep.txt") << "player's file";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    const auto before = Contents(dir);
    std::ostringstream out, err;
    int rc = XSaveCli::Import(file.string(), dir.string(), out, err);
    if (rc != 0) {
        auto after = Contents(dir);
        after.erase(".lock");
        if (after != before) {
            std::fprintf(stderr, "a refused import changed the data folder: %s\n", err.str().c_str());
            std::abort();
        }
    }
    return 0;
}
