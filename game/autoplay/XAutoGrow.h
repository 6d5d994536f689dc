// The bot's growth strategy, through pointer presses on what is on screen only: it enters
// renovation and buys the cheapest affordable upgrade (new classroom desks first); starts a
// research at an idle office desk with a free teacher and two materials, buying at the market
// when materials are short; takes finished research results; starts work tasks and collects
// finished ones; and watches a video where one is offered and pays. One press per look;
// XAutoPlay asks it after recruiting. Main thread only.
#pragma once

#include <map>
#include <optional>

#include "engine/math/Math.h"

namespace eng {
class GameObject;
}

class XAutoGrow {
public:
    // Seconds between two visits of the same kind, so the bot still plays the room in between.
    static constexpr float RENOVATE_INTERVAL = 20.0f;
    static constexpr float RESEARCH_INTERVAL = 15.0f;
    static constexpr float WORK_INTERVAL = 15.0f;
    static constexpr float MARKET_INTERVAL = 30.0f;
    // A player first plays the room for a while before opening the menus. (It also keeps the first
    // minute of a seeded demo free of videos, whose demo player runs on real time.)
    static constexpr float GROW_START = 60.0f;

    struct Stats {
        int furnitureBought;
        int researchStarted;
        int researchTaken;
        int workStarted;
        int workCollected;
        int marketBought;
        int videos;
    };

    // One look after `elapsed` seconds: true when it pressed something or one of its screens
    // is open (the room is then left alone this time).
    static bool Step(float elapsed);
    static const Stats& GetStats() { return s_Stats; }
    static void Reset();
    // The room's view slides between the classroom and the office: a press on a room piece before
    // the slide ends lands on whatever passes under the finger. XAutoPlay reports both ends.
    static void PanStarted() { s_PanFor = 0; }
    static void PanEnded() { s_PanFor = -1; }
    // A piece the bot could not reach or buy is left alone this long before it tries again.
    static constexpr float SKIP_TARGET = 120.0f;
    // A slide that never reports its end (no room camera) is taken as over after this.
    static constexpr float PAN_TIMEOUT = 2.0f;

private:
    enum class Goal { None, Renovate, Research, Work, Market };
    static bool StepRenovation();
    static bool StepFurniturePanel();
    static bool StepResearch();
    static bool StepWork();
    static bool StepMarket();
    static bool StartGoal();
    static bool Press(eng::GameObject* element);
    static bool PressWorld(eng::Vec3 world);
    // The cheapest room piece whose next variant is affordable with gold (desks first), or 0.
    static int CheapestUpgradeType();
    static int ResearchDesk(bool finished);
    static bool RunningResearch();
    // A screen neither the room nor this strategy drives stands in front.
    static bool ForeignScreen();
    // Research materials held.
    static int32_t MaterialCount();
    static bool Panning() { return s_PanFor >= 0 && s_PanFor < PAN_TIMEOUT; }
    static void SkipTarget();

    static inline Goal s_Goal = Goal::None;
    static inline float s_Playing = 0;
    static inline float s_GoalFor = 0;
    static inline float s_SinceRenovate = RENOVATE_INTERVAL;
    static inline float s_SinceResearch = 0;
    static inline float s_SinceWork = 0;
    static inline float s_SinceMarket = MARKET_INTERVAL;
    static inline int s_Target = 0;
    static inline int s_Step = 0;
    static inline int s_Misses = 0;               // presses at the target that found it covered or off screen
    static inline int s_Scrolls = 0;              // wheel turns of a panel's list towards the piece to buy
    static inline float s_PanFor = -1;            // seconds since the slide started, -1: not sliding
    static inline std::map<int, float> s_Skipped; // piece type -> seconds left alone
    static inline Stats s_Stats{0, 0, 0, 0, 0, 0, 0};
};
