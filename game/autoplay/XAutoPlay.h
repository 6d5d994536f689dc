// The demo and test bot: while the room is in normal mode it collects a desk's landed coins or
// taps a seated monster, a few times a second, through injected pointer presses at their screen
// positions — only where a finger would really hit that object (nothing of the HUD in front).
// Started by the launch flow when the "autoplay" setting is on; lives on its own object for the
// whole run and logs what it did at the end. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

class VLArgs;
namespace eng {
class GameObject;
}

class XAutoPlay : public eng::Component {
public:
    // Seconds between two taps; a monster ignores taps closer than 0.1 s anyway.
    static constexpr float TAP_INTERVAL = 0.2f;
    // A player lets a new student settle and the coins pile up a little before reaching for
    // them; the demo looks like a game being played, not a room emptied at once.
    static constexpr float MONSTER_PATIENCE = 1.5f;
    static constexpr float COIN_PATIENCE = 3.0f;
    // A setting: the bot only follows the tutorial, as a player who does nothing else would
    // (replayable runs of the tutorial alone).
    static constexpr const char* TUTORIAL_ONLY = "autoplay.tutorial_only";

    struct Stats {
        int monsterTaps;
        int coinTaps;
        int skipped; // targets hidden behind something else
    };

    // Creates the bot's object when the setting asks for it (once per run).
    static void StartIfEnabled();
    static const Stats& GetStats() { return s_Stats; }

protected:
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    // True while the platform shows an ad or a dialog: the bot waits for the ad, closes the dialog.
    bool WaitForPlatform();
    bool TapCoins();
    bool TapMonster();
    // The injected position (bottom-left origin) of a world point when the front-most hit there
    // passes `accept` (the target itself, or a child of it).
    std::optional<eng::Vec2> Reachable(eng::Vec3 world, const std::function<bool(eng::GameObject*)>& accept);

    // How long the same monster has sat at a desk, and how long a desk's coins have lain there,
    // after `elapsed` seconds since the last look.
    void Watch(float elapsed);
    void OnSceneChange(const VLArgs& args);
    void OnSceneChangeEnd(const VLArgs& args);

    bool m_Listening = false;

    float m_SinceLook = 0.0f;
    bool m_TutorialOnly = false;
    int m_NextDesk = 0;
    std::map<int, std::pair<const void*, float>> m_SeatedFor;
    std::map<int, float> m_CoinsLyingFor;
    static inline Stats s_Stats{0, 0, 0};
};
