// Encrypts the plug-in configuration assets at build time: each readable JSON file becomes
// <out>/<name>.bytes, the save cipher applied with the save key, which is how the game expects
// them. The JSON is checked first, so a broken file fails the build instead of the game.
//   sdkcfg OUT_DIR [--key KEY] FILE.json...
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/save/VLEncrypt.h"
#include "game/userdata/XSaveSettings.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: sdkcfg OUT_DIR [--key KEY] FILE.json...\n";
        return 2;
    }
    const fs::path out = argv[1];
    std::string key = XSaveSettings::DEFAULT_SAVE_KEY;
    std::vector<fs::path> inputs;
    for (int i = 2; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--key" && i + 1 < argc) {
            std::string k = argv[++i];
            if (!k.empty()) key = k;
        } else {
            inputs.emplace_back(a);
        }
    }
    std::error_code ec;
    fs::create_directories(out, ec);
    if (ec) {
        std::cerr << "sdkcfg: cannot create " << out << ": " << ec.message() << "\n";
        return 1;
    }
    for (const auto& in : inputs) {
        std::ifstream f(in, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        if (!f && !f.eof()) {
            std::cerr << "sdkcfg: cannot read " << in << "\n";
            return 1;
        }
        if (!nlohmann::json::accept(text)) {
            std::cerr << "sdkcfg: " << in << " is not valid JSON\n";
            return 1;
        }
        const auto bytes = VLEncrypt::Encrypt(text, key);
        const fs::path target = out / (in.stem().string() + ".bytes");
        const fs::path temp = target.string() + ".tmp";
        {
            std::ofstream o(temp, std::ios::binary | std::ios::trunc);
            o.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            if (!o) {
                std::cerr << "sdkcfg: cannot write " << temp << "\n";
                return 1;
            }
        }
        fs::rename(temp, target, ec);
        if (ec) {
            std::cerr << "sdkcfg: cannot write " << target << ": " << ec.message() << "\n";
            return 1;
        }
    }
    return 0;
}
