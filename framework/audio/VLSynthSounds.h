// The game's sounds 28001-28013, synthesised on request: short, soft effects and two quiet music
// loops (28001 the room's music, 28013 the education boost's). The audio manager's default clip
// source, and what tools/soundgen writes out as WAV files. Any thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace eng {
class AudioClip;
}

class VLSynthSounds {
public:
    static constexpr int FIRST_ID = 28001;
    static constexpr int LAST_ID = 28013;

    // Null for ids outside 28001-28013.
    static std::shared_ptr<eng::AudioClip> Make(int assetID);
    static bool IsLoop(int assetID) { return assetID == 28001 || assetID == 28013; }
    static std::vector<int> Ids();
    // The clip for a resource name "sounds/<id>" or "sounds/<id>.wav"; null for other names.
    static std::shared_ptr<eng::AudioClip> FromResourceName(const std::string& name);
    // Lets clip loading by resource name make these sounds when their files are not shipped.
    static void InstallResourceFallback();
};
