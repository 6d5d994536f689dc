// The game's sounds 28001-28013: short, soft effects and two quiet music loops (28001 the room's
// music, 28013 the education boost's). The build writes them as WAV files (tools/soundgen) so that
// no frame of the game has to make them; a sound whose file is missing is synthesised instead.
// Install and Provider on the main thread; the rest on any thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/audio/VLAudioManager.h"

namespace eng {
class AudioClip;
}

class XSynthSounds {
public:
    static constexpr int FIRST_ID = 28001;
    static constexpr int LAST_ID = 28013;

    // Null for ids outside 28001-28013.
    static std::shared_ptr<eng::AudioClip> Make(int assetID);
    static bool IsLoop(int assetID) { return assetID == 28001 || assetID == 28013; }
    static std::vector<int> Ids();
    // The id of a resource name "sounds/<id>" or "sounds/<id>.wav"; 0 for other names.
    static int IdOfResourceName(const std::string& name);
    // The synthesised clip for such a resource name; null for other names.
    static std::shared_ptr<eng::AudioClip> FromResourceName(const std::string& name);
    // Clip loading by resource name ("sounds/<id>.wav" of the asset table) reads <folder>/<id>.wav
    // when the assets folder has no such file, and synthesises the sound when neither has it.
    static void Install(const std::string& folder = BuiltFolder());
    // Where the build wrote the files: the setting "sounds.dir", else the build tree's sounds/.
    static std::string BuiltFolder();
    // Each sound made once and shared, for runs without the asset registry (tools, tests).
    static VLAudioManager::ClipProvider Provider();
};
