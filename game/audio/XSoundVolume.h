// The player's mute flag applied to the audio manager: muted, music and sounds play at volume 0
// (a playing track and tracked effects go quiet at once); unmuted, at full volume. The economy
// setup hands it to the player data, which applies the saved flag at start and every change.
// Main thread only.
#pragma once

class XSoundVolume {
public:
    static constexpr int FULL = 100;
    static void ApplyMute(bool muted);
};
