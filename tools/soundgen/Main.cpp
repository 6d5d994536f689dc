// soundgen: writes the game's sounds (asset ids 28001-28013) as 16-bit mono WAV files named
// <id>.wav into the folder given as the only argument (created if missing).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "game/audio/XSynthSounds.h"

// Goes through the ids one by one and stops at the first failure, so the files finished before it
// stay in the folder.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "soundgen: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
        return 1;
    }
    for (int id : XSynthSounds::Ids()) {
        auto clip = XSynthSounds::Make(id);
        auto bytes = clip->ToWav();
        std::filesystem::path file = dir / (std::to_string(id) + ".wav");
        std::filesystem::path tmp = file;
        // The bytes go to <id>.wav.tmp in the same folder first, so a failed write leaves an
        // earlier <id>.wav as it was.
        tmp += ".tmp";
        {
            std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            if (!out) {
                std::fprintf(stderr, "soundgen: cannot write %s\n", tmp.c_str());
                return 1;
            }
        }
        // The stream was closed at the end of the block above, so the rename acts on a closed
        // file. It replaces a sound left there by an earlier run.
        std::filesystem::rename(tmp, file, ec);
        if (ec) {
            std::fprintf(stderr, "soundgen: cannot write %s: %s\n", file.c_str(), ec.message().c_str());
            return 1;
        }
        std::printf("%s  %.2f s%s\n", file.c_str(), clip->Length(), XSynthSounds::IsLoop(id) ? "  (loop)" : "");
    }
    return 0;
}
