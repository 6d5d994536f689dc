// The game's sound ids (asset ids of the audio clips). BG1 is the room's music and JYJY13 the
// music of a running education boost; the rest are effects played by code, buttons and animations.
#pragma once

enum class XAudioEnum : int {
    BG1 = 28001,
    TD2 = 28002,
    D3 = 28003,
    FK4 = 28004,
    DS5 = 28005,
    AN6 = 28006,
    DJ7 = 28007,
    GM8 = 28008,
    CG9 = 28009,
    SB10 = 28010,
    JX11 = 28011,
    JQ12 = 28012,
    JYJY13 = 28013,
};

constexpr int AudioId(XAudioEnum id) { return static_cast<int>(id); }
