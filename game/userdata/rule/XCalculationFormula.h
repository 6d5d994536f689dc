// The economy's price and reward arithmetic, kept free of player records so that every rule
// computes the same numbers and tests can check them directly. Where a step runs in single
// precision (float) or truncates, it does so on purpose: saved balances depend on those exact
// results. Pure functions; any thread.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

class XCalculationFormula {
public:
    // Research price by the teacher's rarity: min(prestige * factor, cap), factors 25/10/5, caps
    // 50000/20000/10000 (level 2 and above share the last row).
    static int64_t TeacbookMergeGold(int teacherLevel, int64_t prestige);
    // Work-task income add-on per teacher by rarity: 1, 3, 5; 0 for other levels.
    static int WorkTaskNormalIncome(int teacherLevel);
    // Work-task success add-on per teacher: 400 per star (units of 1/10000).
    static int WorkTaskNormalProbability(int teacherStars);

    // Price of the next purchase in a market slot after buyCount purchases today.
    static int32_t MarketPrice(int buyCount, int64_t money);
    // Materials a lottery draw of a fully upgraded teacher converts into: 2, 2, 3 for levels 0-2.
    static int32_t LotteryConvertCount(int teacherLevel);
    // A teacher's rest after research: 7200 - 1200 per star (0 or less means no rest).
    static int64_t TeacherRestTime(int starLevel);
    // Fragment material of a textbook rarity: 2 -> 9103, 3 -> 9104, 4 and 5 -> 9105, else 9102.
    static int TeacbookLevelToMaterial(int teacbookLevel);

    // Reward factor of a work task: (100 + sum of income add-ons) * 0.01, times 0.8 when failed.
    static float WorkTaskIncomeFactor(std::span<const int> teacherLevels, bool failed);
    static int32_t WorkTaskGoldReward(float factor, int64_t prestige, int64_t taskGold);
    static int32_t WorkTaskPrestigeReward(float factor, int64_t taskPrestige);
    // Success chance of a work task: its Probability plus 400 per star of each teacher.
    static int WorkTaskSuccessChance(int probability, std::span<const int> teacherStars);

    struct SpeedUp {
        bool complete = false; // the task ends now (with a success roll)
        int64_t taskTime = 0;  // the start time after the speed-up (0 when complete)
    };
    // A video speed-up of a running work task: above 7200 s left, half the remaining time
    // (rounded up) is left; otherwise it completes.
    static SpeedUp WorkTaskSpeedUp(int64_t taskTime, int taskDuration, int64_t now);

    struct ResearchSpeedUp {
        int64_t rdTime = 0;
        bool ended = false;
    };
    // One gold speed-up of a research: the start moves 300 s back; it ends at 7200 s of research.
    static ResearchSpeedUp BookRDSpeedUp(int64_t rdTime, int64_t now);

    // Whether a video may cover the missing percent share of a price: gold >= price - share,
    // the share being (float)price * percent truncated.
    static bool SufficientVideoGold(int64_t gold, int64_t price, float percent);

    // Gold price of today's next certificate after count purchases, or -1 once the day's five are bought.
    static int64_t CertificateGoldPrice(int count);
    // Seconds the additional reward pays for: now - last claim, at most 8 hours.
    static int64_t AdditionalElapsed(int64_t now, int64_t lastClaim);

    // The school level prestige reaches: the last index i >= 1 (in order, stopping at the first
    // threshold above prestige) whose threshold is met; 0 when none. Index 0 is never tested.
    static int SchoolLevelFor(int64_t prestige, std::span<const int64_t> levelPrestige);
};
