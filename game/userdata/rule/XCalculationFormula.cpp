/*
 * Computes prices, rewards, chances and shifted start times from plain numbers. For work tasks,
 * the per-teacher add-ons are summed into an income factor and a success chance, and the factor is
 * then passed to the gold and prestige rewards. Nothing is stored here, so a caller has to write
 * back any new start time or balance itself.
 */
#include "game/userdata/rule/XCalculationFormula.h"

#include <algorithm>

#include "game/userdata/rule/XDefine.h"

int64_t XCalculationFormula::TeacbookMergeGold(int teacherLevel, int64_t prestige) {
    int64_t factor = 5, cap = 10000;
    if (teacherLevel == 0) {
        factor = 25;
        cap = 50000;
    } else if (teacherLevel == 1) {
        factor = 10;
        cap = 20000;
    }
    // In all three rows the cap is reached at a prestige of 2000, so the rows differ in price but
    // not in where growth stops.
    return std::min(prestige * factor, cap);
}

int XCalculationFormula::WorkTaskNormalIncome(int teacherLevel) {
    switch (teacherLevel) {
    case 0:
        return 1;
    case 1:
        return 3;
    case 2:
        return 5;
    default:
        return 0;
    }
}

int XCalculationFormula::WorkTaskNormalProbability(int teacherStars) { return teacherStars * 400; }

int32_t XCalculationFormula::MarketPrice(int buyCount, int64_t money) {
    // Single precision on purpose, then truncated to 32 bits.
    float price = (static_cast<float>(buyCount) * 0.1f + 1.0f) * static_cast<float>(money);
    return static_cast<int32_t>(price);
}

int32_t XCalculationFormula::LotteryConvertCount(int teacherLevel) {
    float l = static_cast<float>(teacherLevel);
    // This is l * (l - 1) / 2 + 2, so the step grows with the level; level 3 would give 5.
    return static_cast<int32_t>(l * l * 0.5f - l * 0.5f + 2.0f);
}

int64_t XCalculationFormula::TeacherRestTime(int starLevel) {
    return static_cast<int64_t>(XDefine::TeacherCoolingTime) - 1200 * static_cast<int64_t>(starLevel);
}

int XCalculationFormula::TeacbookLevelToMaterial(int teacbookLevel) {
    switch (teacbookLevel) {
    case 2:
        return 9103;
    case 3:
        return 9104;
    case 4:
    case 5:
        return 9105;
    default:
        return 9102;
    }
}

float XCalculationFormula::WorkTaskIncomeFactor(std::span<const int> teacherLevels, bool failed) {
    int x = 100;
    for (int level : teacherLevels) x += WorkTaskNormalIncome(level);
    float fx = static_cast<float>(x);
    // Teachers of levels 1 and 2 make 100 + 3 + 5 = 108, a factor of about 1.08, or about 0.864
    // after a failure.
    return (failed ? fx * 0.8f : fx) * 0.01f;
}

int32_t XCalculationFormula::WorkTaskGoldReward(float factor, int64_t prestige, int64_t taskGold) {
    if (taskGold <= 0) return 0;
    // The product is taken in 64 bits, then scaled in single precision.
    return static_cast<int32_t>(factor * static_cast<float>(prestige * taskGold));
}

int32_t XCalculationFormula::WorkTaskPrestigeReward(float factor, int64_t taskPrestige) {
    if (taskPrestige <= 0) return 0;
    return static_cast<int32_t>(factor * static_cast<float>(taskPrestige));
}

int XCalculationFormula::WorkTaskSuccessChance(int probability, std::span<const int> teacherStars) {
    int chance = probability;
    for (int stars : teacherStars) chance += WorkTaskNormalProbability(stars);
    return chance;
}

XCalculationFormula::SpeedUp XCalculationFormula::WorkTaskSpeedUp(int64_t taskTime, int taskDuration, int64_t now) {
    int64_t remaining = taskTime + taskDuration - now;
    // Halving is done by moving the start back. Start 1000, duration 10000 and now 2000 leave
    // 9000, so the start becomes -3500 and 4500 seconds remain. A start time may therefore be
    // negative, and exactly 7200 left completes the task.
    if (remaining > 7200) return SpeedUp{false, taskTime - remaining / 2};
    return SpeedUp{true, 0};
}

XCalculationFormula::ResearchSpeedUp XCalculationFormula::BookRDSpeedUp(int64_t rdTime, int64_t now) {
    int64_t moved = rdTime - XDefine::BookRDSpeedUpTime;
    // The test uses the moved start, so research begun 6900 seconds ago ends with this speed-up.
    if (now - moved >= XDefine::BookRDTime) return ResearchSpeedUp{0, true};
    return ResearchSpeedUp{moved, false};
}

bool XCalculationFormula::SufficientVideoGold(int64_t gold, int64_t price, float percent) {
    // For a price of 1000 and a percent of 0.5 the share is 500, so 500 gold is enough. Percent is
    // a fraction, not a number out of 100.
    int64_t share = static_cast<int64_t>(static_cast<float>(price) * percent);
    return gold >= price - share;
}

int64_t XCalculationFormula::CertificateGoldPrice(int count) {
    // The total also guards the table index, so it must not exceed the table's length.
    if (count < 0 || count >= XDefine::DailyCertificateGoldTotal) return -1;
    return XDefine::DailyCertificateGoldTable[static_cast<size_t>(count)];
}

int64_t XCalculationFormula::AdditionalElapsed(int64_t now, int64_t lastClaim) {
    int64_t elapsed = now - lastClaim;
    return elapsed >= XDefine::AdditionalTime ? XDefine::AdditionalTime : elapsed;
}

int XCalculationFormula::SchoolLevelFor(int64_t prestige, std::span<const int64_t> levelPrestige) {
    int n = 0;
    for (size_t i = 1; i < levelPrestige.size(); ++i) {
        // Stopping here relies on ascending thresholds: with 0, 100 and 300, a prestige of 250
        // gives level 1.
        if (levelPrestige[i] > prestige) break;
        n = static_cast<int>(i);
    }
    return n;
}
