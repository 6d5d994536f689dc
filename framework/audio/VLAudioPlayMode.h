// How a sound effect request behaves when the same sound is already playing, and whether the
// effect is forgotten when it ends. Values are fixed (saved and passed as integers).
#pragma once

enum class VLAudioPlayMode {
    Onec = 0,        // one copy per request; not tracked by id
    Loop = 1,        // looping, one per id
    OnecEndPlay = 2, // one per id, forgotten when it ends
    OnecRestart = 3, // one per id; a new request restarts it; forgotten when it ends
};

enum class VLAudioState { Idle = 0, Play = 1, Pause = 2, Stop = 3 };
