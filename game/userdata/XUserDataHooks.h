// Where the player-data layer meets rules and platform services that other parts of the game
// provide: the economy rules (market and task draws, teacher weights, lottery tables, game
// clock, rule managers), the platform bridge (device id), audio and the toast layer. Each hook
// has a safe default so the data layer runs on its own; the owners set them once at start-up,
// before XDataManager::Init. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class XTaskWorkPo;
class XRandomTeacherPo;

struct XTeacherWeightRow {
    int32_t TeacherID;
    int32_t Level;
    int32_t Weight;
};

class XUserDataHooks {
public:
    // The platform's device identifier (default: a random id kept in the data folder).
    static inline std::function<std::string()> DeviceID;
    // Current game time in seconds from 0001-01-01 (default: the system clock).
    static inline std::function<int64_t()> ServerNow;
    // The market's random material draw for one new slot (default: none; slots start empty).
    static inline std::function<int32_t()> DrawMarketMaterial;
    // Rebuilds the work-task candidates for prestige 0 and draws the five first tasks
    // (default: none; the task list starts empty).
    static inline std::function<std::vector<std::shared_ptr<XTaskWorkPo>>()> DrawFirstTaskWorks;
    // Every teacher of the teacher table in ascending id order (default: none).
    static inline std::function<std::vector<XTeacherWeightRow>()> TeacherWeights;
    // Builds the teacher lottery tables from the saved weights, and draws from them.
    static inline std::function<void(const XRandomTeacherPo&)> BuildTeacherLottery;
    static inline std::function<int32_t(int32_t level)> LotteryTeacherID;
    // Music and sound volume follow the mute flag.
    static inline std::function<void(bool muted)> ApplySoundMute;
    // The rule managers started at the end of player-data start-up (clock, market, materials,
    // textbooks, work tasks), and the offline settlement run by CalculateTimeData.
    static inline std::function<void()> StartRuleManagers;
    static inline std::function<void()> CalculateOfflineMonsters;
    static inline std::function<void()> RunClockTick;
    // Tells the player that a save could not be read (restored from its backup or started anew).
    static inline std::function<void(const std::string& fileName, bool restoredFromBackup)> SaveProblem;

    static int64_t Now();
    // Forgets every hook (tests).
    static void Reset();
};
